#ifndef QtVela_AspectRatioBitmapLabelH
#define QtVela_AspectRatioBitmapLabelH

#include <QLabel>
#include <QPixmap>

#include "QtVela_Export.h"

namespace QtVela {

/*! A label that shows a picture scaled to the label's size with the picture's aspect ratio kept
	(smooth scaling), scaled again on every resize. It takes whatever size its layout gives it
	(size policy ignored). GUI thread only.
*/
class QTVELA_EXPORT AspectRatioBitmapLabel : public QLabel {
	Q_OBJECT
public:
	explicit AspectRatioBitmapLabel(QWidget * parent = nullptr);

	/*! Stores the picture and shows it scaled to the label; a null picture is stored only (the
		label keeps what it shows). Hides QLabel::setPixmap(): call it on this type.
	*/
	void setPixmap(const QPixmap & pixmap);
	/*! The stored picture scaled to the label's size, aspect ratio kept. */
	QPixmap scaledPixmap() const;

	/*! The current width and the height that belongs to it. */
	QSize sizeHint() const override;
	/*! width x (picture height / width); the current height while no picture is set. */
	int heightForWidth(int width) const override;

protected:
	/*! Shows the picture scaled to the new size. */
	void resizeEvent(QResizeEvent * event) override;

private:
	QPixmap	m_pixmap;
	/*! Picture height / picture width. */
	double	m_ratio = 1;
};

} // namespace QtVela

#endif // QtVela_AspectRatioBitmapLabelH
