#ifndef TestFontsH
#define TestFontsH

#include <QApplication>
#include <QFont>

namespace test {

/*! Makes the widget tests independent of the fonts a machine has installed and of what its
	font configuration prefers: the application font is DejaVu Sans at 9 pt, and the generic
	fixed-pitch names ("monospace", the system fixed font, and "Monospace", which the widgets
	ask for) stand for DejaVu Sans Mono. Both come with Debian's fonts-dejavu-core, which the
	scripts install. Call once after the application object exists.
*/
inline void useTestFonts() {
	// (substitutions compare family names without regard to case)
	QFont::insertSubstitution("monospace", "DejaVu Sans Mono");
	QApplication::setFont(QFont("DejaVu Sans", 9));
}

} // namespace test

#endif // TestFontsH
