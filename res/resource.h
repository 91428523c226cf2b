// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the dialogs, controls, strings and icons. The code and the tests
// find every control by these numbers, never by its place among the children.

// Dialog templates
inline constexpr int IDD_PICKER_DIALOG = 102;
// Template numbers key both dialogTemplate() and the templateId column of the adjustment table, so
// a renumbered or new dialog has to agree in both places.
inline constexpr int IDD_ABOUTBOX = 129;
inline constexpr int IDD_OPTIONS = 130;
inline constexpr int IDD_IMPORT = 131;

// Icons
inline constexpr int IDR_MAINFRAME = 128;

// Shared command buttons
#ifndef IDOK // else <windows.h> came first, with the same values
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
#endif
// Shared by unnumbered controls, so it does not identify one by itself; an adjustment for such a
// control names its English template text as well. Zero is not free for a control either, since
// controlId 0 stands for the dialog itself.
inline constexpr int IDC_STATIC = -1;

// Main window (template 102)
inline constexpr int IDC_RED_VALUE = 1002;
inline constexpr int IDC_GREEN_VALUE = 1003;
inline constexpr int IDC_BLUE_VALUE = 1004;
inline constexpr int IDC_RED_HEX = 1005;
inline constexpr int IDC_COLOUR_VALUE = 1006;
inline constexpr int IDC_GREEN_HEX = 1007;
inline constexpr int IDC_BLUE_HEX = 1008;
inline constexpr int IDC_RED_BAR = 1014;
inline constexpr int IDC_GREEN_BAR = 1015;
inline constexpr int IDC_BLUE_BAR = 1016;
inline constexpr int IDC_COPY_VALUE = 1018;
inline constexpr int IDC_BACKGROUND = 1019;
inline constexpr int IDC_TEXT = 1020;
inline constexpr int IDC_LINK = 1021;
inline constexpr int IDC_VLINK = 1022;
inline constexpr int IDC_ALINK = 1023;
inline constexpr int IDC_BODY_TAG = 1024;
inline constexpr int IDC_COPY_TAG = 1027;
inline constexpr int IDC_CREATE_PAGE = 1028;
inline constexpr int IDC_CHOOSE_COLOUR = 1034;
inline constexpr int IDC_OPTIONS = 1044;
inline constexpr int IDC_IMPORT = 1048;
inline constexpr int IDC_WEBSAFE = 1055;

// About box (template 129)
inline constexpr int IDC_WEB_LINK = 1032;
// Control numbers do not repeat across the four templates, although their ranges interleave: 1032,
// 1033 and 1035 here surround the main window's 1034.
inline constexpr int IDC_MAIL_LINK = 1033;
inline constexpr int IDC_ICON_LINK = 1035;

// Options dialog (template 130)
inline constexpr int IDC_FONT_ARIAL = 1037;
inline constexpr int IDC_FONT_TIMES = 1038;
inline constexpr int IDC_FONT_COURIER = 1039;
inline constexpr int IDC_UNDERLINE = 1040;
inline constexpr int IDC_BOLD = 1041;
inline constexpr int IDC_ITALIC = 1042;
inline constexpr int IDC_SAVE_COLOURS = 1043;
inline constexpr int IDC_LOWERCASE_TAGS = 1056;
inline constexpr int IDC_VISION = 1057;
inline constexpr int IDC_SHOW_CONTRAST = 1058;
inline constexpr int IDC_PAGE_FORMAT = 1059;

// Import dialog (template 131)
inline constexpr int IDC_IMPORT_TAG_TEXT = 1047;
inline constexpr int IDC_PASTE = 1049;
inline constexpr int IDC_IMPORT_TAG = 1050;
inline constexpr int IDC_IMPORT_FILE = 1051;
inline constexpr int IDC_IMPORT_FILE_NAME = 1052;
inline constexpr int IDC_BROWSE = 1053;

// Texts and groups that the code or a language's layout needs to find, in
// any of the dialogs; the program never changes their text. A numbered
// caption names the box after it for a screen reader, as an unnumbered text
// does.
inline constexpr int IDC_RED_CAPTION = 1070;
inline constexpr int IDC_GREEN_CAPTION = 1071;
inline constexpr int IDC_BLUE_CAPTION = 1072;
inline constexpr int IDC_BODY_TAG_CAPTION = 1073;
inline constexpr int IDC_PREVIEW_GROUP = 1074;
inline constexpr int IDC_MAIL_CAPTION = 1075;
inline constexpr int IDC_LINK_STYLE_GROUP = 1076;
inline constexpr int IDC_GENERAL_GROUP = 1077;
inline constexpr int IDC_VISION_CAPTION = 1078;
inline constexpr int IDC_ELEMENTS_GROUP = 1079;
inline constexpr int IDC_VISION_GROUP = 1080;
inline constexpr int IDC_PAGE_FORMAT_CAPTION = 1081;
constexpr bool isCaptionNumber(int id)
{
    return id >= IDC_RED_CAPTION && id <= IDC_PAGE_FORMAT_CAPTION;
}

// String table
inline constexpr int IDS_TIP_BACKGROUND = 1;
// loadString() returns the first row with a matching number, so a number used twice in this group
// would hide the later text.
inline constexpr int IDS_TIP_TEXT = 2;
inline constexpr int IDS_TIP_LINK = 3;
inline constexpr int IDS_TIP_VLINK = 4;
inline constexpr int IDS_TIP_ALINK = 5;
inline constexpr int IDS_TIP_COPY_VALUE = 6;
inline constexpr int IDS_TIP_COPY_TAG = 7;
inline constexpr int IDS_TIP_CREATE_PAGE = 8;
inline constexpr int IDS_TIP_SAVE_COLOURS = 9;
inline constexpr int IDS_TIP_CHOOSE_COLOUR = 10;
inline constexpr int IDS_TIP_FONT = 11;
inline constexpr int IDS_TIP_LINK_STYLE = 12;
inline constexpr int IDS_TIP_IMPORT = 13;
inline constexpr int IDS_TIP_WEBSAFE = 14;
inline constexpr int IDS_TIP_LOWERCASE = 15;
// The one string that loadString() returns untranslated, picked out by this number.
inline constexpr int AFX_IDS_APP_TITLE = 57344;
