#pragma once

#include <span>

// A dialog as a table: the dialog's own frame and its controls, positions and
// sizes in dialog units. CDialog turns it into Qt widgets.

enum class CtlKind {
    PushButton,     // push button (pages make most of them CImageButton)
    DefPushButton,  // the dialog's default push button
    CheckBox,       // automatic check box
    RadioButton,    // automatic radio button
    GroupBox,       // frame with a caption
    Static,         // static text
    Edit,           // edit box
    ComboBox,       // drop-down list
    ListView,       // list control in report view
    TabControl,     // tab control
    Progress,       // progress bar
};

// Control styles, combined with |.
enum CtlStyle : unsigned {
    kStyleNone = 0,
    kHidden = 1u << 0,          // not visible at creation
    kDisabled = 1u << 1,        // disabled at creation
    kTabStop = 1u << 2,         // reachable with the Tab key
    kCenterV = 1u << 3,         // static: text vertically centred
    kCenterH = 1u << 4,         // static, group box: text centred
    kRight = 1u << 5,           // static, edit: text right-aligned
    kSunken = 1u << 6,          // thin sunken edge
    kBorder = 1u << 7,          // thin border
    kNoWrap = 1u << 8,          // static: no word wrap
    kMultiLine = 1u << 9,       // edit: several lines
    kReadOnly = 1u << 10,       // edit: read-only
    kVScroll = 1u << 11,        // vertical scroll bar
    kHScroll = 1u << 12,        // horizontal scroll bar
    kNumber = 1u << 13,         // edit: digits only
    kSingleSel = 1u << 14,      // list: single selection
    kPushLike = 1u << 15,       // check box drawn as a button
    kUpperCase = 1u << 16,      // edit: upper case
    kWantReturn = 1u << 17,     // multi-line edit: Enter makes a new line
    kOwnerDraw = 1u << 18,      // owner-drawn button
    kAutoHScroll = 1u << 19,    // edit: scrolls horizontally
    kSort = 1u << 20,           // list or combo box: sorted
    kGroup = 1u << 21,          // first control of a group (arrow keys move within it)
    kDialogFrame = 1u << 22,    // raised double-edged frame of a dialog
    kShowSelAlways = 1u << 23,  // list: selection stays shown without the focus
    kVertical = 1u << 24,       // progress bar: fills from bottom to top
    kComboEdit = 1u << 25,      // combo box: drop-down with an edit field instead of a list
    kPassword = 1u << 26,       // edit: shows password characters
    kLeft = 1u << 27,           // push button: text left-aligned
};

// Id of controls that no code addresses (static texts, frames).
inline constexpr int IDC_STATIC = -1;

struct DlgItem
{
    int id;
    CtlKind kind;
    const char* text;  // UTF-8; nullptr for none
    int x, y, cx, cy;  // dialog units
    unsigned style = kStyleNone;
    int limit = 0;  // edit: maximum text length (0 = none); combo box: drop-down height in dialog units
};

// Dialog frame styles.
enum DlgStyle : unsigned {
    kDlgChild = 1u << 0,   // a child page inside another window
    kDlgPopup = 1u << 1,   // a top-level window with caption and system menu
    kDlgMinMax = 1u << 2,  // minimise and maximise boxes
};

struct DlgTemplate
{
    int id;
    const char* caption;  // nullptr for none
    int cx, cy;           // dialog units
    unsigned style;
    std::span<const DlgItem> items;
};
