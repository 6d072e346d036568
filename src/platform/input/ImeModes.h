// What a field asks of the input-method editor: which keys it wants first, the case of its letters and its
// confirm key. They are the engine's constants too.
#pragma once

namespace gamehall {

/// A phone number opens on the digits; the other modes on the letters. Any alone lets the text break lines.
enum EditBoxInputMode : int {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModePhoneNumber = 3,
    kEditBoxInputModeSingleLine = 6,
};
/// None: the letters come as typed, in lower case until Shift. A sentence begins with a capital.
enum EditBoxInputFlag : int { kEditBoxInputFlagNone = 0, kEditBoxInputFlagInitialCapsSentence = 3 };
enum KeyboardReturnType : int { kKeyboardReturnTypeDone = 1 };

} // namespace gamehall
