#pragma once
// QvHelpViewerWindow: the window of the help viewer. Left the contents, the
// index (a search field above the keywords) and the full-text search, each
// on a tab; right the page; above them the buttons back, forward and the
// start page. It reads the manuals through a QvHelpCollection.

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QTabWidget;
class QToolButton;
class QvHelpCollection;

// The page: it reads the pages, style sheets and pictures from the manuals.
class QvHelpBrowser : public QTextBrowser {
public:
    explicit QvHelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void SetCollection(const QvHelpCollection* pCollection) { m_pCollection = pCollection; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const QvHelpCollection* m_pCollection = nullptr;
};

class QvHelpViewerWindow : public QWidget {
public:
    explicit QvHelpViewerWindow(QvHelpCollection& collection);
    ~QvHelpViewerWindow() override;

    // Shows the page and brings the window up, over the dialog that holds
    // the input, when one does.
    void ShowUrl(const QUrl& url);
    void ShowPane(int nPane);
    // The index in front, its field focused and holding the text.
    void ShowIndex(const QString& text);
    // Up in front of the user; above a modal dialog it belongs to that
    // dialog until the dialog goes.
    void BringUp();

    QUrl CurrentUrl() const;
    int FrontPane() const;
    QString IndexText() const;
    bool IsIndexFieldFocused() const;
    QvHelpBrowser* Browser() const { return m_pBrowser; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenLink(const QUrl& url);
    void FilterIndex(const QString& text);

    QvHelpCollection& m_collection;
    QTabWidget* m_pTabs = nullptr;
    QLineEdit* m_pIndexField = nullptr;
    QvHelpBrowser* m_pBrowser = nullptr;
    QToolButton* m_pBack = nullptr;
    QToolButton* m_pForward = nullptr;
    QPointer<QWidget> m_modalOwner; // the modal dialog it is shown over
};
