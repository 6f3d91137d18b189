#pragma once

namespace px::platform {

/// Makes the interface's families available: "Noto Sans CJK JP" and "Noto Sans SC" (the
/// Simplified Chinese face of the same collection). They come from the system's installed Noto
/// CJK collections, which are mapped and shared with every other program rather than copied into
/// this one; a collection the font configuration does not list is added from its file. Call
/// once the GUI application exists. Returns whether both families are there.
bool registerInterfaceFonts();

} // namespace px::platform
