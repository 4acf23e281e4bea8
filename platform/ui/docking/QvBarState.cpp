#include "platform/ui/docking/QvBarState_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

bool QvParseBarNumbers(const CString& text, std::span<int> numbers)
{
    const char* p = text.c_str();
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        while (*p == ' ' || (n > 0 && *p == ','))
            ++p;
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || value < -kQvBarMaxExtent * 4 || value > kQvBarMaxExtent * 4)
            return false;
        numbers[n] = int(value);
        p = end;
    }
    while (*p == ' ')
        ++p;
    return *p == '\0';
}

QRect QvKeepOnScreen(const QRect& rect)
{
    QRect area(0, 0, 1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect r(rect.topLeft(), QSize(std::min(rect.width(), area.width()), std::min(rect.height(), area.height())));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}
