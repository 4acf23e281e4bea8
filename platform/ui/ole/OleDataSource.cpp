#include "platform/ui/ole/OleDataSource.h"

#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/ole/QvOleData_p.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>

namespace {

QString MimeTypeOf(UINT nFormat)
{
    return QString::fromUtf8(GetClipboardFormatMimeType(nFormat).c_str());
}

} // namespace

void COleDataSource::CacheGlobalData(UINT nFormat, std::vector<BYTE> bytes)
{
    m_blocks[nFormat] = std::move(bytes);
}

const std::vector<BYTE>* COleDataSource::GetBlock(UINT nFormat) const
{
    const auto it = m_blocks.find(nFormat);
    return it == m_blocks.end() ? nullptr : &it->second;
}

std::vector<UINT> COleDataSource::GetFormats() const
{
    std::vector<UINT> formats;
    for (const auto& entry : m_blocks)
        formats.push_back(entry.first);
    return formats;
}

QMimeData* QvOleAccess::MakeMimeData(const COleDataSource& source)
{
    auto* pMime = new QMimeData;
    for (const auto& [nFormat, bytes] : source.m_blocks) {
        const QString type = MimeTypeOf(nFormat);
        if (!type.isEmpty())
            pMime->setData(type, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    return pMime;
}

void COleDataSource::SetClipboard() const
{
    if (QClipboard* pClipboard = QApplication::clipboard())
        pClipboard->setMimeData(QvOleAccess::MakeMimeData(*this));
}

DROPEFFECT COleDataSource::DoDragDrop(CWnd* pSourceWnd, DROPEFFECT dwEffects) const
{
    QWidget* widget = QvWindow::WidgetOf(pSourceWnd);
    if (!widget || !(dwEffects & DROPEFFECT_COPY))
        return DROPEFFECT_NONE;
    auto* pDrag = new QDrag(widget);
    pDrag->setMimeData(QvOleAccess::MakeMimeData(*this));
    return pDrag->exec(Qt::CopyAction) == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

struct COleDataObject::Data {
    const QMimeData* pMime = nullptr;
    std::unique_ptr<QMimeData> owned;
};

COleDataObject::COleDataObject() : m_pData(std::make_unique<Data>()) {}

COleDataObject::~COleDataObject() = default;

BOOL COleDataObject::AttachClipboard()
{
    Release();
    const QClipboard* pClipboard = QApplication::clipboard();
    m_pData->pMime = pClipboard ? pClipboard->mimeData() : nullptr;
    return m_pData->pMime != nullptr;
}

void QvOleAccess::Attach(COleDataObject& object, const QMimeData* pData)
{
    object.Release();
    object.m_pData->pMime = pData;
}

void COleDataObject::AttachSource(const COleDataSource& source)
{
    Release();
    m_pData->owned.reset(QvOleAccess::MakeMimeData(source));
    m_pData->pMime = m_pData->owned.get();
}

void COleDataObject::Release()
{
    m_pData->pMime = nullptr;
    m_pData->owned.reset();
}

BOOL COleDataObject::IsDataAvailable(UINT nFormat) const
{
    const QString type = MimeTypeOf(nFormat);
    return m_pData->pMime && !type.isEmpty() && m_pData->pMime->hasFormat(type);
}

BOOL COleDataObject::GetData(UINT nFormat, std::vector<BYTE>& rBytes, size_t nMaxBytes) const
{
    rBytes.clear();
    if (!IsDataAvailable(nFormat))
        return FALSE;
    const QByteArray bytes = m_pData->pMime->data(MimeTypeOf(nFormat));
    if (size_t(bytes.size()) > nMaxBytes)
        return FALSE;
    rBytes.assign(bytes.begin(), bytes.end());
    return TRUE;
}
