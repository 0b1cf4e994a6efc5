#include "drive/state.h"

#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/system.h"

namespace vorlani::drive {

Json describe_state() {
    return Json::object({
        {"frame", runtime().frame()},
        {"room", current_room().name()},
        {"text", runtime().drawn_texts()},
        {"clipboard", clipboard_text()},
    });
}

}  // namespace vorlani::drive
