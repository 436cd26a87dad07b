#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop back end (Qt).
// Inside the window layer: the names of the dynamic properties it keeps on
// the toolkit's widgets.

namespace ui::detail {

// What a control keeps beyond the toolkit's own state lives on its widget, as
// these properties: a Control is only a handle, and copies must agree.
inline constexpr const char* kAutoSize = "tolvaneAutoSize";
inline constexpr const char* kBackColor = "tolvaneBackColor";
inline constexpr const char* kClick = "tolvaneClick";
inline constexpr const char* kFocusAfter = "tolvaneFocusAfter";
inline constexpr const char* kForeColor = "tolvaneForeColor";
inline constexpr const char* kGraphical = "tolvaneGraphical";

// What screen readers are told (telling.cpp): a window's announcer, the
// role of the objects that carry its texts, a message line, a value told when
// it changes (under the name given), the label a control is named after, and
// the text last told.
inline constexpr const char* kAnnouncer = "tolvaneAnnouncer";
inline constexpr const char* kAnnouncementRole = "tolvaneAnnouncementRole";
inline constexpr const char* kMessageLine = "tolvaneMessageLine";
inline constexpr const char* kTellAs = "tolvaneTellAs";
inline constexpr const char* kNamedAfter = "tolvaneNamedAfter";
// A frame's name, kept while the focus walks the group inside it.
inline constexpr const char* kGroupName = "tolvaneGroupName";
inline constexpr const char* kTold = "tolvaneTold";

// A cell of a grid walked by the arrow keys (grid.cpp): its place ("B3"), and
// what the window says it holds when that is not its caption.
inline constexpr const char* kCellPlace = "tolvaneCellPlace";
inline constexpr const char* kCellSays = "tolvaneCellSays";

// Marks a window's own widget, which screen readers are told is a window.
inline constexpr const char* kForm = "tolvaneForm";

}  // namespace ui::detail
