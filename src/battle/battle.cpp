#include "battle/battle.h"

namespace vorlani {

bool Battle::send_in(int) { return false; }
bool Battle::leave_party_screen() { return false; }
void Battle::on_create() {}
void Battle::on_clean_up() {}
void Battle::on_alarm(int) {}
void Battle::update() {}
void Battle::draw() {}
void Battle::draw_gui_late() {}

}  // namespace vorlani
