/*
 * Maps virtual-key codes to Set-1 scan codes and to the characters a key types on a US layout. A
 * fixed table pairs each listed key with its scan code and its characters without and with Shift.
 * scanCodeOf and charOf first handle the contiguous function-key and number-pad ranges with
 * arithmetic, then fall back to a linear search of the table. Keys missing from the table give 0
 * from both functions.
 */
#include "keymap.h"

#include "platform/user.h"

namespace platform::user {

namespace {

// One row of the layout: a virtual-key code, its scan code, and the characters typed without and
// with Shift. A key that types nothing, such as Control or an arrow, has 0 in both character
// fields.
struct Key {
    int vk;
    unsigned scan;
    char plain;
    char shifted;
};

// Set-1 scan codes of a PC keyboard.
constexpr Key kKeys[] = {
    {VK_ESCAPE, 0x01, 27, 27}, {'1', 0x02, '1', '!'},   {'2', 0x03, '2', '@'},   {'3', 0x04, '3', '#'},
    {'4', 0x05, '4', '$'},     {'5', 0x06, '5', '%'},   {'6', 0x07, '6', '^'},   {'7', 0x08, '7', '&'},
    {'8', 0x09, '8', '*'},     {'9', 0x0A, '9', '('},   {'0', 0x0B, '0', ')'},   {VK_OEM_MINUS, 0x0C, '-', '_'},
    {VK_OEM_PLUS, 0x0D, '=', '+'}, {VK_BACK, 0x0E, 8, 8}, {VK_TAB, 0x0F, 9, 9},  {'Q', 0x10, 'q', 'Q'},
    {'W', 0x11, 'w', 'W'},     {'E', 0x12, 'e', 'E'},   {'R', 0x13, 'r', 'R'},   {'T', 0x14, 't', 'T'},
    {'Y', 0x15, 'y', 'Y'},     {'U', 0x16, 'u', 'U'},   {'I', 0x17, 'i', 'I'},   {'O', 0x18, 'o', 'O'},
    {'P', 0x19, 'p', 'P'},     {VK_OEM_4, 0x1A, '[', '{'}, {VK_OEM_6, 0x1B, ']', '}'}, {VK_RETURN, 0x1C, 13, 13},
    {VK_CONTROL, 0x1D, 0, 0},  {'A', 0x1E, 'a', 'A'},   {'S', 0x1F, 's', 'S'},   {'D', 0x20, 'd', 'D'},
    {'F', 0x21, 'f', 'F'},     {'G', 0x22, 'g', 'G'},   {'H', 0x23, 'h', 'H'},   {'J', 0x24, 'j', 'J'},
    {'K', 0x25, 'k', 'K'},     {'L', 0x26, 'l', 'L'},   {VK_OEM_1, 0x27, ';', ':'}, {VK_OEM_7, 0x28, '\'', '"'},
    {VK_OEM_3, 0x29, '`', '~'}, {VK_SHIFT, 0x2A, 0, 0}, {VK_OEM_5, 0x2B, '\\', '|'}, {'Z', 0x2C, 'z', 'Z'},
    {'X', 0x2D, 'x', 'X'},     {'C', 0x2E, 'c', 'C'},   {'V', 0x2F, 'v', 'V'},   {'B', 0x30, 'b', 'B'},
    {'N', 0x31, 'n', 'N'},     {'M', 0x32, 'm', 'M'},   {VK_OEM_COMMA, 0x33, ',', '<'}, {VK_OEM_PERIOD, 0x34, '.', '>'},
    {VK_OEM_2, 0x35, '/', '?'}, {VK_MULTIPLY, 0x37, '*', '*'}, {VK_MENU, 0x38, 0, 0}, {VK_SPACE, 0x39, ' ', ' '},
    {VK_CAPITAL, 0x3A, 0, 0},  {VK_F1, 0x3B, 0, 0},     {VK_HOME, 0x47, 0, 0},   {VK_UP, 0x48, 0, 0},
    {VK_PRIOR, 0x49, 0, 0},    {VK_SUBTRACT, 0x4A, '-', '-'}, {VK_LEFT, 0x4B, 0, 0}, {VK_RIGHT, 0x4D, 0, 0},
    {VK_ADD, 0x4E, '+', '+'},  {VK_END, 0x4F, 0, 0},    {VK_DOWN, 0x50, 0, 0},   {VK_NEXT, 0x51, 0, 0},
    {VK_INSERT, 0x52, 0, 0},   {VK_DELETE, 0x53, 0, 0}, {VK_DIVIDE, 0x35, '/', '/'}, {VK_DECIMAL, 0x53, '.', '.'},
};

// Returns the first row whose virtual-key code matches, or nullptr when the key is not listed. The
// pointer refers into the static table, so it stays valid.
const Key* lookup(int vk)
{
    for (const Key& k : kKeys)
        if (k.vk == vk)
            return &k;
    return nullptr;
}

} // namespace

unsigned scanCodeOf(int vk)
{
    // F1 to F10 have consecutive scan codes starting at 0x3B, so VK_F1 + 3 (F4) gives 0x3E. Of
    // these keys, only F1 has a table row.
    if (vk >= VK_F1 && vk <= VK_F1 + 9)
        return 0x3B + static_cast<unsigned>(vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        // Number-pad digits share scan codes with the navigation keys on the same pad. Index 7
        // (VK_NUMPAD7) gives 0x47, the same code as VK_HOME.
        static constexpr unsigned pad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        return pad[vk - VK_NUMPAD0];
    }
    const Key* k = lookup(vk);
    return k ? k->scan : 0;
}

int charOf(int vk, bool shift)
{
    // A number-pad digit always types its digit, whatever shift is: VK_NUMPAD5 gives '5'.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    const Key* k = lookup(vk);
    if (!k)
        return 0;
    // The cast through unsigned char keeps a char value from turning negative in the int result.
    return static_cast<unsigned char>(shift ? k->shifted : k->plain);
}

} // namespace platform::user
