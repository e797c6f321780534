#ifndef HyrSplashPixmapH
#define HyrSplashPixmapH

#include <QCoreApplication>
#include <QPixmap>
#include <QRect>
#include <QString>

/*! The picture of the splash screen and the about dialog with its tagline in the program's
	language: the picture of the resources carries the English line; in another language that
	band is painted over with the picture's own background (a gradient from top to bottom) and
	the translated tagline written into it, in the colour and size of the English one. GUI thread
	only.
*/
class HyrSplashPixmap {
	Q_DECLARE_TR_FUNCTIONS(HyrSplashPixmap)
public:
	/*! The resource of the picture. */
	static constexpr const char * RESOURCE = ":/gfx/splashscreen/Hygrion_SplashScreen.png";
	/*! The English tagline as the picture shows it (two lines). */
	static constexpr const char * TAGLINE = "Heat, air, moisture, salt and pollutant\ntransport in porous building constructions";
	/*! The band of the picture that holds the tagline; the drop and the bricks at its right stay
		out of it.
	*/
	static QRect taglineBand() { return QRect(36, 140, 400, 60); }

	/*! The tagline in the program's language (the English one without translation). */
	static QString tagline();
	/*! The picture with the tagline in the program's language; the picture unchanged in English
		and when the resource cannot be read (a null pixmap then).
	*/
	static QPixmap pixmap();
};

#endif // HyrSplashPixmapH
