// Replaced by the calculations.
