/*
 * Converts between Qt keys and virtual keys in both directions, and builds the key data and
 * accelerator flags that go with them. Letters, digits and F1 to F12 are converted by arithmetic;
 * the remaining keys go through one table that both directions search from the top. No state is
 * kept between calls.
 */
#include "platform/ui/QvKeys_p.h"

#include "platform/core/ResourceModule.h"
#include "platform/core/VirtualKeys.h"

namespace {

struct KeyPair {
    int qt;
    UINT vk;
};

// Order matters for the way back: Return and Enter both give VK_RETURN, and the first match wins,
// so VK_RETURN answers Qt::Key_Return.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

} // namespace

UINT QvVirtualKeyFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return UINT(qtKey); // the same ASCII codes
    // Both sets number the function keys consecutively, so Key_F5, four above Key_F1, becomes
    // VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + UINT(qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int QvQtKeyFromVirtualKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return int(vk);
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + int(vk - VK_F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    return 0;
}

LPARAM QvKeyData(UINT vk, bool bRelease)
{
    const bool extended = (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
    // Bit 0 is the repeat count and bit 24 the extended bit; a release adds bits 30 and 31.
    // Releasing VK_LEFT gives 0xC1000001.
    LPARAM data = 1 | (extended ? 0x1000000 : 0);
    if (bRelease)
        data |= LPARAM(0xC0000000u);
    return data;
}

WORD QvAccelFlags(Qt::KeyboardModifiers modifiers)
{
    WORD flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= QV_ACCEL_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= QV_ACCEL_CONTROL;
    if (modifiers & Qt::AltModifier)
        flags |= QV_ACCEL_ALT;
    return flags;
}
