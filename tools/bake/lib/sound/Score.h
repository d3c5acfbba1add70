#pragma once

#include "markup/Element.h"

namespace lumbrook::bake {

/// The notes of a <sound> or <music>, with times in seconds.
struct Score {
    struct Note {
        double start = 0;
        double length = 0;
        int key = 0;   // MIDI.
        int slide = 0; // Semitones by the end of the note.
        int velocity = 0;
    };
    struct Voice {
        std::optional<int> program; // General MIDI, from 0; none for the drums.
        double level = 1;
        double pan = 0;
        std::vector<Note> notes;
    };

    std::vector<Voice> voices;
    double length = 0;

    static Score read(const Element& source, double defaultTempo);
    /// Differs whenever the score does.
    std::string text() const;
};

} // namespace lumbrook::bake
