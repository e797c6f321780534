#ifndef QtVela_ThumbnailHoverToSelectH
#define QtVela_ThumbnailHoverToSelectH

#include <QLabel>
#include <QPixmap>

#include "QtVela_Export.h"

namespace QtVela {

/*! A clickable preview picture (the thumbnail of a project): the picture scaled to the label with
	its aspect ratio kept, or a grey no-preview text on white. While the mouse is over it the
	picture is tinted with a blue diagonal gradient and an edit symbol is drawn in its centre; a
	left click emits clicked(). Resting look after setThumbnail(), after every resize and when the
	mouse leaves. GUI thread only.
*/
class QTVELA_EXPORT ThumbnailHoverToSelect : public QLabel {
	Q_OBJECT
public:
	explicit ThumbnailHoverToSelect(QWidget * parent = nullptr);

	/*! Stores the picture (null: none), the device pixel ratio for the picture and the symbol, and
		the text shown without picture; shows the resting look.
	*/
	void setThumbnail(const QPixmap & thumbnail, double devicePixelRatio, QString noPreviewText);
	/*! The resting look: the picture scaled to the label, or the no-preview text. */
	void setStandardThumbnail();
	/*! The symbol becomes the library's edit picture, 200 pixels wide. */
	void setDefaultOverlay();
	/*! Replaces the symbol drawn on hover (into 100 x 100 logical pixels in the centre). */
	void setOverlay(const QPixmap & overlay);

	const QPixmap & thumbnail() const { return m_thumbnail; }
	const QPixmap & overlay() const { return m_overlayPixmap; }
	const QString & noPreviewText() const { return m_noPreviewText; }

	/*! Width 0 and the plain widget's minimum height: the label shrinks to any size. */
	QSize minimumSizeHint() const override;

signals:
	void clicked();

protected:
	/*! Left button: clicked(); then the label's own handling. */
	void mouseReleaseEvent(QMouseEvent * event) override;
	/*! Shows the hover picture. */
	void enterEvent(QEnterEvent * event) override;
	/*! Back to the resting look. */
	void leaveEvent(QEvent * event) override;
	/*! Back to the resting look at the new size. */
	void resizeEvent(QResizeEvent * event) override;

private:
	QPixmap		m_thumbnail;
	double		m_devicePixelRatio = 1.0;
	QPixmap		m_overlayPixmap;
	QString		m_noPreviewText;
};

} // namespace QtVela

#endif // QtVela_ThumbnailHoverToSelectH
