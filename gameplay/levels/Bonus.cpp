/*
 * Turns a counted value into units for Pay, each line by its own rule. _storedValue lets the
 * growth, one-time and par-time lines relate one count to the next.
 */
#include "gameplay/levels/Bonus.h"

#include <cmath>

namespace Vitrel::Gameplay {

void BonusBool::Count(int64_t currentValue) {
    if (currentValue == 0) Pay(1);
    _storedValue = currentValue;
}

void OneTimeBonus::Count(int64_t) {
    if (_storedValue != 0) return;
    Pay(1);
    _storedValue = 1;
}

void AccumulatingBonus::Count(int64_t currentValue) {
    // Counts of 2 and then 5 pay 2 and then 3 units.
    if (currentValue > 0) Pay(currentValue - _storedValue);
    _storedValue = currentValue;
}

void TimeBallBonus::Count(int64_t currentValue) {
    // An increment of 0 would divide by zero; such a line pays nothing.
    if (_timeBonusIncrement != 0) Pay(currentValue / _timeBonusIncrement);
    _storedValue = currentValue;
}

void ParTimeBonus::Count(float currentValue) {
    const float levelTime = currentValue - _storedValue;
    const auto par = static_cast<float>(_timeForLevel);
    // With a par of 120, a level of 95.5 seconds leaves 24.5 and pays 24 units.
    if (levelTime < par) Pay(static_cast<int64_t>(std::trunc(par - levelTime)));
    _storedValue = currentValue;
}

}  // namespace Vitrel::Gameplay
