#ifndef HyrElementColorsH
#define HyrElementColorsH

#include <QColor>

/*! The program-wide fill colours of the construction editor's grid items: highlighted and
	selected elements. Both are invalid until the settings set them (HyrSettings::read() and the
	preferences, through HyrSettings::setColorHighlightedElements() and
	setColorSelectedElements()). Safe to read from any thread.
*/
class HyrElementColors {
public:
	/*! Fill of highlighted grid elements. */
	static QColor highlighted();
	/*! Fill of selected grid elements. */
	static QColor selected();
	static void setHighlighted(const QColor & color);
	static void setSelected(const QColor & color);
};

#endif // HyrElementColorsH
