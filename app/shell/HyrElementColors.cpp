/*
 * Keeps two process-wide colours behind one mutex; the public getters and setters go through
 * readColor() and writeColor(), which hold the lock for the whole access.
 */
#include "HyrElementColors.h"

#include <mutex>

namespace {

std::mutex & colorMutex() {
	static std::mutex m;
	return m;
}

/*! [0] highlighted, [1] selected; invalid until set. */
QColor & colorSlot(int index) {
	static QColor colors[2];
	return colors[index];
}

// Returns a copy made under the lock; a reference would be read after its release.
QColor readColor(int index) {
	std::lock_guard<std::mutex> lock(colorMutex());
	return colorSlot(index);
}

void writeColor(int index, const QColor & color) {
	std::lock_guard<std::mutex> lock(colorMutex());
	colorSlot(index) = color;
}

} // namespace


QColor HyrElementColors::highlighted() {
	return readColor(0);
}


QColor HyrElementColors::selected() {
	return readColor(1);
}


void HyrElementColors::setHighlighted(const QColor & color) {
	writeColor(0, color);
}


void HyrElementColors::setSelected(const QColor & color) {
	writeColor(1, color);
}
