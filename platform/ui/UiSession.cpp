#include "platform/ui/UiSession.h"

#include "platform/ui/help/HelpViewer.h"

#include "platform/core/ScreenMetrics.h"
#include "platform/ui/QvEventHub_p.h"
#include "platform/ui/QvTranslation_p.h"

#include <QApplication>
#include <QScreen>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform (tests) reports every window feature it lacks;
// those notes are noise.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

struct CUiSession::Data {
    // QApplication keeps references to argc and argv.
    int argc = 0;
    std::vector<std::string> args;
    std::vector<char*> argv;
    std::unique_ptr<QApplication> app;
    // The toolkit's dialogs in Norwegian Bokmål.
    std::unique_ptr<QTranslator> translator;
};

CUiSession::CUiSession(int argc, char** argv) : m_pData(std::make_unique<Data>())
{
    if (QCoreApplication::instance())
        return;
    for (int i = 0; i < argc; ++i)
        m_pData->args.emplace_back(argv[i] ? argv[i] : "");
    if (m_pData->args.empty())
        m_pData->args.emplace_back("vanto");
    for (std::string& arg : m_pData->args)
        m_pData->argv.push_back(arg.data());
    m_pData->argv.push_back(nullptr);
    m_pData->argc = int(m_pData->args.size());
    m_pData->app = std::make_unique<QApplication>(m_pData->argc, m_pData->argv.data());
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        g_previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    // The application ends when its main window is destroyed, not when the
    // toolkit sees no more windows.
    QApplication::setQuitOnLastWindowClosed(false);
    m_pData->translator = std::make_unique<QTranslator>();
    if (m_pData->translator->load(kQvQtTranslation, int(kQvQtTranslationSize)))
        QCoreApplication::installTranslator(m_pData->translator.get());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        AfxSetScreenLogPixelsY(int(screen->logicalDotsPerInchY() + 0.5));
    QvEventHub::Instance();
}

CUiSession::~CUiSession()
{
    if (!m_pData->app)
        return;
    QvEventHub::ProcessPending();
    CHelpViewer::Get().Reset(); // its window goes while the toolkit runs
    m_pData->translator.reset();
    m_pData->app.reset();
    if (g_previousHandler) {
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
    }
}

bool CUiSession::IsRunning()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void CUiSession::ProcessPendingEvents()
{
    QvEventHub::ProcessPending();
}
