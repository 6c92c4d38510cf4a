#pragma once

class Label;
class QFont;

// Gives the label the size of its caption in that font, keeping its position.
void sizeLabelToText(Label& label, const QFont& font);
