#ifndef HyrScaledWorldMapPixmapH
#define HyrScaledWorldMapPixmapH

#include <QLabel>
#include <QPixmap>

/*! A label showing the built-in world map scaled to the label's size, with the map's aspect
	ratio. The unscaled map is kept, so repeated resizing loses no detail. When the map cannot
	be loaded the label stays empty and its height hints fall back to the label's height.
*/
class HyrScaledWorldMapPixmap : public QLabel {
	Q_OBJECT
public:
	explicit HyrScaledWorldMapPixmap(QWidget * parent = nullptr);

	/*! The map scaled into the label's current size (aspect ratio kept, smooth). */
	QPixmap scaledPixmap() const;

	/*! Map height × width / map width (truncated); the label's height without map. */
	int heightForWidth(int width) const override;
	/*! The label's width and heightForWidth() of it. */
	QSize sizeHint() const override;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	/*! The unscaled map. */
	QPixmap	m_pixmap;
};

#endif // HyrScaledWorldMapPixmapH
