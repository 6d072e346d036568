#include "Rivulon/TVHandler/KeysConfig.h"

namespace gamehall {

KeysMap defaultKeysMap()
{
    return {
        {100001, {.left = 100002}},
        {100002, {.left = 100004, .right = 100001, .top = 100003}},
        {100003, {.left = 100001, .right = 100002, .bottom = 100002}},
        {100004, {.left = 100001, .right = 100002, .top = 100003}},
        // Phone number, send-code button, code, register button.
        {101001, {.bottom = 101002}},
        {101002, {.right = 101003, .top = 101001, .bottom = 101004}},
        {101003, {.left = 101002, .top = 101001, .bottom = 101004}},
        {101004, {.top = 101002}},
    };
}

} // namespace gamehall
