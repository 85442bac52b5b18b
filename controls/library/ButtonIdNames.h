// The id names the push button's style dialog offers: those of icon-bar
// buttons, and the standard dialog ids for any other button. A dialog editor
// gives them their numbers.
#pragma once

inline constexpr const char* kIconBarIdNames[] = {
    "IBID_FILEOPEN",   "IBID_FILESAVE",   "IBID_SEARCH", "IBID_CUT",       "IBID_COPY",
    "IBID_PASTE",      "IBID_PRINTER",    "IBID_BOLD",   "IBID_ITALIC",    "IBID_LEFT",
    "IBID_CENTER",     "IBID_RIGHT",      "IBID_PAGE",   "IBID_LEFTTAB",   "IBID_CENTERTAB",
    "IBID_RIGHTTAB",   "IBID_DECIMALTAB", "IBID_EDIT",   "IBID_SUM",       "IBID_JUSTIFIED",
    "IBID_SPELLCHECK", "IBID_ERASE",      "IBID_INDENT", "IBID_UNDERLINE", "IBID_BULLET",
    "IBID_DRAW",       "IBID_FRAME",      "IBID_CHART",  "IBID_MAIL",      "IBID_DECIMAL",
    "IBID_UNDO"};
inline constexpr const char* kStandardIdNames[] = {
    "IDOK",     "IDCANCEL",      "IDABORT",   "IDRETRY",    "IDIGNORE",  "IDYES",
    "IDNO",     "IDUNDO",        "IDADD",     "IDDELETE",   "IDEDIT",    "IDDONE",
    "IDRESIZE", "IDEDITPALETTE", "IDAPPLY",   "IDFINDNEXT", "IDREPLACE", "IDREPLACEALL",
    "IDSETUP",  "IDHELP",        "IDOPTIONS", "IDFIND"};
