#ifndef HyrColorPreviewWidgetH
#define HyrColorPreviewWidgetH

#include <QColor>
#include <QWidget>

/*! Preview of the two marking colours of the construction view (highlighted and selected
	elements): five gridded material layers with a highlight and a selection sample blended over
	them, and a legend along the bottom. Keeps the colours only for painting.
*/
class HyrColorPreviewWidget : public QWidget {
	Q_OBJECT
public:
	/*! Default colours (those of the settings); at least 420 × 150 pixels, expanding
		horizontally, fixed vertically.
	*/
	explicit HyrColorPreviewWidget(QWidget * parent = nullptr);

	/*! Colour (with alpha) of the highlight sample; repaints. */
	void setHighlightColor(const QColor & color);
	/*! Colour (with alpha) of the selection sample; repaints. */
	void setSelectionColor(const QColor & color);

	QColor highlightColor() const { return m_highlightColor; }
	QColor selectionColor() const { return m_selectionColor; }

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	QColor	m_highlightColor;
	QColor	m_selectionColor;
};

#endif // HyrColorPreviewWidgetH
