#include "platform/ui/print/PrintPreviewWnd_p.h"

#include "platform/core/StringTable.h"
#include "platform/gfx/PrintInfo.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrinterDC_p.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Zoom steps beyond "fit the page": screen pixels per printed millimetre
// (100 %, 150 % and 200 % of a 96 dpi screen).
constexpr double kZoomSteps[] = {0, 96 / 25.4, 1.5 * 96 / 25.4, 2 * 96 / 25.4};
constexpr int kZoomCount = int(std::size(kZoomSteps));
constexpr int kPageGap = 16; // around and between the pages, in screen pixels

// Draws a page of the job on an image of the screen as the printer prints
// it: the printer measures, the painter scales down to the image.
class CPreviewDC : public CDC {
public:
    CPreviewDC(CPrinterDC::Impl& printer, QImage& image, double scale)
        : CDC(std::make_unique<CQtPainterDevice>(nullptr, &printer.printer, printer.Metrics()))
    {
        m_painter.begin(&image);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        m_painter.scale(scale, scale);
        // The device's origin is the printable area's corner.
        m_painter.translate(printer.Metrics().nOffsetX, printer.Metrics().nOffsetY);
        static_cast<CQtPainterDevice&>(GetDevice()).SetPainter(&m_painter, &printer.printer);
        m_bPrinting = TRUE;
    }
    ~CPreviewDC() override { m_painter.end(); }

private:
    QPainter m_painter; // ends after the device is done with it
};

std::vector<CPrintPreviewWnd::Impl*>& OpenPreviews()
{
    static std::vector<CPrintPreviewWnd::Impl*> s_open;
    return s_open;
}

QString Tip(UINT nID)
{
    // "prompt\ntip": the button shows the tip.
    const CString text = AfxLoadString(nID);
    const int nBreak = text.Find('\n');
    return QString::fromUtf8((nBreak >= 0 ? text.Mid(nBreak + 1) : text).c_str());
}

QString Prompt(UINT nID)
{
    const CString text = AfxLoadString(nID);
    const int nBreak = text.Find('\n');
    return QString::fromUtf8((nBreak >= 0 ? text.Left(nBreak) : text).c_str());
}

} // namespace

// The pages, side by side, on grey. A click on them zooms.
class QvPreviewCanvas : public QWidget {
public:
    QvPreviewCanvas(QWidget* parent, std::function<void()> onClick) : QWidget(parent), m_onClick(std::move(onClick))
    {
        setAutoFillBackground(false);
        setCursor(Qt::PointingHandCursor);
    }
    void SetPages(std::vector<QImage> pages)
    {
        m_pages = std::move(pages);
        int width = kPageGap, height = 0;
        for (const QImage& page : m_pages) {
            width += page.width() + kPageGap;
            height = std::max(height, page.height());
        }
        setFixedSize(std::max(width, 1), height + 2 * kPageGap);
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        int x = kPageGap;
        for (const QImage& page : m_pages) {
            painter.fillRect(QRect(x + 4, kPageGap + 4, page.width(), page.height()), QColor(64, 64, 64));
            painter.drawImage(x, kPageGap, page);
            painter.setPen(Qt::black);
            painter.drawRect(QRect(x, kPageGap, page.width() - 1, page.height() - 1));
            x += page.width() + kPageGap;
        }
    }

private:
    std::vector<QImage> m_pages;
    std::function<void()> m_onClick;
};

struct CPrintPreviewWnd::Impl : public QWidget {
    Impl(CView* pView, std::unique_ptr<CPrintInfo> pInfo, QWidget* parent)
        : QWidget(parent, Qt::Window), wnd(this), view(pView), viewWidget(QvWindow::WidgetOf(pView)),
          info(std::move(pInfo))
    {
        printer = dynamic_cast<CPrinterDC*>(info->m_pPrinterDC.get());
        setWindowTitle(QString::fromUtf8(AfxLoadString(AFX_IDS_PREVIEW_TITLE).c_str()));
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        toolBar = new QToolBar(this);
        toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (UINT nID : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
                         AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE}) {
            const QString text = nID == AFX_ID_PREVIEW_NUMPAGE ? QString::fromUtf8(AfxLoadString(AFX_IDS_TWOPAGE).c_str())
                                                               : Tip(nID);
            QAction* action = toolBar->addAction(text);
            action->setStatusTip(Prompt(nID));
            action->setToolTip(text);
            QObject::connect(action, &QAction::triggered, this, [this, nID] { Command(nID); });
            // The keys work wherever the focus is in the window (the
            // scroll area would take Page Up and Page Down for itself).
            action->setShortcuts(Keys(nID));
            action->setShortcutContext(Qt::WindowShortcut);
            actions[nID] = action;
        }
        toolBar->addSeparator();
        pageLabel = new QLabel(toolBar);
        pageLabel->setContentsMargins(8, 0, 8, 0);
        toolBar->addWidget(pageLabel);
        layout->addWidget(toolBar);
        scroll = new QScrollArea(this);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->setBackgroundRole(QPalette::Dark);
        // A click zooms in step by step, then back to the whole page.
        canvas = new QvPreviewCanvas(scroll, [this] {
            nZoom = nZoom + 1 < kZoomCount ? nZoom + 1 : 0;
            Refresh();
        });
        scroll->setWidget(canvas);
        layout->addWidget(scroll, 1);
        if (parent)
            resize(std::max(640, parent->width() * 4 / 5), std::max(600, parent->height() * 9 / 10));
        else
            resize(800, 900);
        OpenPreviews().push_back(this);
    }
    ~Impl() override
    {
        std::erase(OpenPreviews(), this);
        EndJob();
    }

    // The job ends once, through the view's hooks, while the view is there.
    void EndJob()
    {
        if (bEnded)
            return;
        bEnded = true;
        if (viewWidget && view) {
            CDC* pDC = info->m_pPrinterDC.get();
            view->OnEndPrinting(pDC, info.get());
            view->OnEndPrintPreview(pDC, info.get());
        }
    }

    // Whether the job has page n; learns the page count when it has not.
    bool HasPage(int n)
    {
        if (n < 1 || (nPageCount > 0 && n > nPageCount) || !printer || bFailed || !viewWidget)
            return false;
        info->m_nCurPage = UINT(n);
        view->OnPrepareDC(printer, info.get());
        if (!info->m_bContinuePrinting) {
            if (nPageCount == 0 && n > 1)
                nPageCount = n - 1;
            return false;
        }
        return true;
    }

    double Scale() const
    {
        const QvDeviceMetrics& m = printer->GetImpl()->Metrics();
        const double physicalMm = double(m.nPhysicalWidth) * 25.4 / std::max(1, m.nLogPixelsX);
        if (nZoom > 0)
            return kZoomSteps[nZoom] * physicalMm / std::max(1, m.nPhysicalWidth);
        // Fit: the pages shown fill the viewport.
        const QSize area = scroll->viewport()->size();
        const int nPages = bTwoPages ? 2 : 1;
        const double sx = double(area.width() - (nPages + 1) * kPageGap) / (nPages * std::max(1, m.nPhysicalWidth));
        const double sy = double(area.height() - 2 * kPageGap) / std::max(1, m.nPhysicalHeight);
        return std::max(0.02, std::min(sx, sy));
    }

    // Page n as the printer prints it, at the scale.
    QImage Render(int n, double scale)
    {
        const QvDeviceMetrics& m = printer->GetImpl()->Metrics();
        QImage image(std::max(1, int(m.nPhysicalWidth * scale)), std::max(1, int(m.nPhysicalHeight * scale)),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!HasPage(n))
            return image;
        {
            CPreviewDC dc(*printer->GetImpl(), image, scale);
            info->m_nCurPage = UINT(n);
            view->OnPrint(&dc, info.get());
        }
        if (info->m_bPageFailed)
            bFailed = true;
        // Whether a page follows is known once this one is printed.
        HasPage(n + 1);
        return image;
    }

    void Refresh()
    {
        std::vector<QImage> pages;
        if (printer && view && viewWidget) {
            const double scale = Scale();
            pages.push_back(Render(nCurrent, scale));
            if (bTwoPages && HasPage(nCurrent + 1))
                pages.push_back(Render(nCurrent + 1, scale));
        }
        canvas->SetPages(std::move(pages));
        UpdateControls();
    }

    bool Enabled(UINT nID)
    {
        switch (nID) {
        case AFX_ID_PREVIEW_NEXT: return HasPage(nCurrent + (bTwoPages ? 2 : 1));
        case AFX_ID_PREVIEW_PREV: return nCurrent > 1;
        case AFX_ID_PREVIEW_ZOOMIN: return nZoom + 1 < kZoomCount;
        case AFX_ID_PREVIEW_ZOOMOUT: return nZoom > 0;
        case AFX_ID_PREVIEW_NUMPAGE: return nPageCount != 1;
        default: return true;
        }
    }

    void UpdateControls()
    {
        for (auto& [nID, action] : actions)
            action->setEnabled(Enabled(nID));
        actions[AFX_ID_PREVIEW_NUMPAGE]->setText(
            QString::fromUtf8(AfxLoadString(bTwoPages ? AFX_IDS_ONEPAGE : AFX_IDS_TWOPAGE).c_str()));
        pageLabel->setText(QString::fromUtf8(PageText().c_str()));
    }

    CString PageText() const
    {
        CString text, page, count;
        page.Format("%d", nCurrent);
        if (nPageCount > 0) {
            count.Format("%d", nPageCount);
            AfxFormatString2(text, AFX_IDS_PREVIEWPAGESDESC, page, count);
        } else {
            AfxFormatString1(text, AFX_IDS_PREVIEWPAGEDESC, page);
        }
        return text;
    }

    bool Command(UINT nID)
    {
        if (!Enabled(nID))
            return false;
        switch (nID) {
        case AFX_ID_PREVIEW_NEXT: nCurrent += bTwoPages ? 2 : 1; break;
        case AFX_ID_PREVIEW_PREV: nCurrent = std::max(1, nCurrent - (bTwoPages ? 2 : 1)); break;
        case AFX_ID_PREVIEW_NUMPAGE: bTwoPages = !bTwoPages; break;
        case AFX_ID_PREVIEW_ZOOMIN: ++nZoom; break;
        case AFX_ID_PREVIEW_ZOOMOUT: --nZoom; break;
        case AFX_ID_PREVIEW_CLOSE: Finish(); return true;
        case AFX_ID_PREVIEW_PRINT: {
            // The preview ends its job; the view then prints anew.
            CView* pView = viewWidget ? view : nullptr;
            Finish();
            if (pView)
                pView->PostMessage(WM_COMMAND, ID_FILE_PRINT);
            return true;
        }
        default: return false;
        }
        Refresh();
        return true;
    }

    void Finish()
    {
        EndJob();
        hide();
        deleteLater();
    }

    static QList<QKeySequence> Keys(UINT nID)
    {
        switch (nID) {
        case AFX_ID_PREVIEW_NEXT: return {QKeySequence(Qt::Key_PageDown)};
        case AFX_ID_PREVIEW_PREV: return {QKeySequence(Qt::Key_PageUp)};
        case AFX_ID_PREVIEW_CLOSE: return {QKeySequence(Qt::Key_Escape)};
        case AFX_ID_PREVIEW_ZOOMIN: return {QKeySequence(Qt::Key_Plus)};
        case AFX_ID_PREVIEW_ZOOMOUT: return {QKeySequence(Qt::Key_Minus)};
        case AFX_ID_PREVIEW_PRINT: return {QKeySequence(Qt::CTRL | Qt::Key_P)};
        default: return {};
        }
    }

protected:
    // Keys that reach the window itself (no shortcut took them).
    void keyPressEvent(QKeyEvent* event) override
    {
        for (auto& [nID, action] : actions)
            if (action->shortcuts().contains(QKeySequence(event->keyCombination()))) {
                Command(nID);
                return;
            }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        Finish();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (nZoom == 0 && bShown)
            Refresh();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        bShown = true;
        Refresh();
    }

public:
    CPrintPreviewWnd wnd;
    CView* view;
    QPointer<QWidget> viewWidget;
    std::unique_ptr<CPrintInfo> info;
    CPrinterDC* printer = nullptr;
    QToolBar* toolBar = nullptr;
    QLabel* pageLabel = nullptr;
    QScrollArea* scroll = nullptr;
    QvPreviewCanvas* canvas = nullptr;
    std::map<UINT, QAction*> actions;
    int nCurrent = 1;
    int nPageCount = 0; // 0 until known
    int nZoom = 0;
    bool bTwoPages = false;
    bool bEnded = false;
    bool bFailed = false;
    bool bShown = false;
};

CPrintPreviewWnd* CPrintPreviewWnd::Open(CView* pView, std::unique_ptr<CPrintInfo> pInfo)
{
    if (!pView || !pInfo || !dynamic_cast<CPrinterDC*>(pInfo->m_pPrinterDC.get()))
        return nullptr;
    if (CPrintPreviewWnd* pOld = Find(pView))
        pOld->Close();
    CWnd* pMain = AfxGetMainWnd();
    auto* pImpl = new Impl(pView, std::move(pInfo), pMain ? QvWindow::WidgetOf(pMain) : nullptr);
    pImpl->show();
    pImpl->raise();
    pImpl->activateWindow();
    pImpl->setFocus();
    return &pImpl->wnd;
}

CPrintPreviewWnd* CPrintPreviewWnd::Find(const CView* pView)
{
    for (Impl* pImpl : OpenPreviews())
        if (pImpl->view == pView && !pImpl->bEnded)
            return &pImpl->wnd;
    return nullptr;
}

BOOL CPrintPreviewWnd::DoCommand(UINT nID)
{
    const auto it = m_pImpl->actions.find(nID);
    if (it == m_pImpl->actions.end() || !it->second->isEnabled())
        return FALSE;
    it->second->trigger();
    return TRUE;
}

BOOL CPrintPreviewWnd::IsCommandEnabled(UINT nID) const
{
    const auto it = m_pImpl->actions.find(nID);
    return it != m_pImpl->actions.end() && it->second->isEnabled();
}

int CPrintPreviewWnd::GetCurrentPage() const { return m_pImpl->nCurrent; }
int CPrintPreviewWnd::GetPageCount() const { return m_pImpl->nPageCount; }
BOOL CPrintPreviewWnd::IsTwoPages() const { return m_pImpl->bTwoPages; }
int CPrintPreviewWnd::GetZoom() const { return m_pImpl->nZoom; }
CString CPrintPreviewWnd::GetPageText() const { return m_pImpl->PageText(); }

BOOL CPrintPreviewWnd::SaveImage(const char* pszPath) const
{
    return m_pImpl->grab().save(QString::fromUtf8(pszPath ? pszPath : ""), "PNG");
}

void CPrintPreviewWnd::Close()
{
    m_pImpl->Finish();
}

QWidget* QvPreviewWidget(const CPrintPreviewWnd* pPreview)
{
    for (CPrintPreviewWnd::Impl* pImpl : OpenPreviews())
        if (&pImpl->wnd == pPreview)
            return pImpl;
    return nullptr;
}

QWidget* QvPreviewButton(const CPrintPreviewWnd* pPreview, UINT nID)
{
    for (CPrintPreviewWnd::Impl* pImpl : OpenPreviews())
        if (&pImpl->wnd == pPreview) {
            const auto it = pImpl->actions.find(nID);
            return it != pImpl->actions.end() ? pImpl->toolBar->widgetForAction(it->second) : nullptr;
        }
    return nullptr;
}
