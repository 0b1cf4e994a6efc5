#pragma once

namespace vorlani {

/// Which edition is running. Start-up clears PC and sets exactly one of MOBILE and HANDHELD_PORT.
struct Edition {
    bool PC = true;
    bool HTML = false;
    bool MOBILE = false;
    bool HANDHELD_PORT = false;
    bool CONSOLE = false;
    bool STOREFRONT = false;
};
inline Edition edition;

}  // namespace vorlani
