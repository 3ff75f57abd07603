#include "Menu.h"

Menu::Menu() = default;
