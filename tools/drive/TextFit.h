#pragma once

namespace lumbrook {
class Button;
class TextField;
} // namespace lumbrook

namespace lumbrook::drive {

/// Whether the letters of a text that wraps stick out of its own box, accents and descenders included.
bool crossesItsBox(const TextField& field);

/// Whether the letters of a button's label reach its skin's outline or lip: they belong on the face, the lighter part
/// of the skin inside its rim.
bool crossesItsButton(const TextField& label, const Button& button);

} // namespace lumbrook::drive
