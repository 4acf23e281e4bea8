#pragma once
// Private to the window layer (names Qt): the toolkit window of a frame.
// Its context menu over the bars lists every tool bar and docking bar of
// the frame with a check mark, shown or hidden. (The toolkit's own list
// leaves out a bar that was hidden while it floated, and nothing else
// could bring that bar back.)

#include <QMainWindow>

class QvMainWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    // The docking bars, a separator, the tool bars: each in the order the
    // frame made them, its entry showing or hiding it.
    QMenu* createPopupMenu() override;
};
