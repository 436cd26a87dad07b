#pragma once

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

// Marks a window's own widget, which screen readers are told is a window.
inline constexpr const char* kForm = "tolvaneForm";

}  // namespace ui::detail
