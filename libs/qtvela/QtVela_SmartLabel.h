#ifndef QtVela_SmartLabelH
#define QtVela_SmartLabelH

#include <QLabel>

#include "QtVela_Export.h"

namespace QtVela {

/*! A message label for forms: a rounded, tinted box with a 16 x 16 icon and word-wrapped text in
	one of four kinds. It paints itself and computes its height from its width.

	Two process-wide switches: while smart labels are not visible (the default) every
	information label collapses to nothing; warnings, critical and success messages always show.
	The dark-mode switch selects the dark colours. Labels are not told of a change of either
	switch; they follow at their next size query, show or paint. GUI thread only.
*/
class QTVELA_EXPORT SmartLabel : public QLabel {
	Q_OBJECT
	Q_PROPERTY(Mode mode READ mode WRITE setMode)
public:
	enum Mode {
		SM_Info,
		SM_Warning,
		SM_Critical,
		SM_Success,
		/*! The number of kinds; not a kind itself. */
		NUM_SM
	};
	Q_ENUM(Mode)

	explicit SmartLabel(QWidget * parent = nullptr);
	explicit SmartLabel(const QString & text, QWidget * parent = nullptr);

	/*! Sets the text and asks for a new layout; nothing when the text is the same. Hides
		QLabel::setText(): call it through a SmartLabel pointer.
	*/
	void setText(const QString & text);
	/*! Hides QLabel::clear(). */
	void clear();
	QString text() const { return m_text; }

	Mode mode() const { return m_mode; }
	/*! A value outside the four kinds (NUM_SM included) keeps the current kind. */
	void setMode(Mode mode);

	/*! An information label while smart labels are switched off. */
	bool isCollapsed() const;

	static void setSmartLabelsVisible(bool visible);
	static bool smartLabelsVisible();
	static void setDarkMode(bool dark);
	static bool darkMode();
	/*! Number of icons rendered and kept so far (one per kind, colour mode and pixel ratio). */
	static int cachedIconCount();
	/*! The icon of a kind (0 to 3) for the colour mode and device pixel ratio, rendered and
		cached on first use: a square of round(16 x ratio) pixels drawn at 16 x 16 logical pixels.
	*/
	static QPixmap icon(Mode mode, bool dark, qreal devicePixelRatio);

	/*! Height of the wrapped text in a label of the given width; 0 for an empty text or a width
		of 30 or less.
	*/
	int textHeightForWidth(int width) const;

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;
	int heightForWidth(int width) const override;
	bool hasHeightForWidth() const override;

protected:
	void paintEvent(QPaintEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	void init();

	QString		m_text;
	bool		m_shownOnce = false;
	Mode		m_mode = SM_Info;
};

} // namespace QtVela

#endif // QtVela_SmartLabelH
