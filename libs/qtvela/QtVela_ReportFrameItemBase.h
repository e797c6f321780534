#ifndef QtVela_ReportFrameItemBaseH
#define QtVela_ReportFrameItemBaseH

#include <string>
#include <typeinfo>
#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QRectF>

#include "QtVela_Export.h"
#include "QtVela_SemanticDocument.h"

class QPaintDevice;
class QPainter;

namespace QtVela {

/*! One printable block of a report frame (text, table, picture, cross-section, chart ...).
	Lengths are device pixels of the item's paint device. Derived items measure their content in
	setCurrentRect() and draw it in drawItem(); draw() moves the drawing position down by the
	spaces and the content height, unless the item stands beside the next one (noYStep).
*/
class QTVELA_EXPORT ReportFrameItemBase {
public:
	/*! Note the order: space after before space before. */
	ReportFrameItemBase(QPaintDevice * device, double width, double spaceAfter, double spaceBefore,
						bool pageBreakAfter);
	virtual ~ReportFrameItemBase();

	/*! Type name, space before, content height and space after for the layout log. */
	virtual std::string posText() const;
	/*! Appends one export block; the base gives an Other block carrying the type name. */
	virtual void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const;
	/*! Draws the content with its top-left corner at 'position'. */
	virtual void drawItem(QPainter * painter, QPointF & position) = 0;
	/*! Computes m_currentRect for the device and width. */
	virtual void setCurrentRect() = 0;

	/*! The content rectangle (recomputed) with the spaces added to its height. */
	QRectF rect();
	/*! The content rectangle of the last measurement. */
	const QRectF & currentRect() const { return m_currentRect; }

	void setVisible(bool visible) { m_visible = visible; }
	bool isVisible() const { return m_visible; }
	double width() const { return m_width; }
	double spaceBefore() const { return m_spaceBefore; }
	double spaceAfter() const { return m_spaceAfter; }
	double xPos() const { return m_xPos; }
	void setXPos(double x) { m_xPos = x; }
	bool pageBreakAfter() const { return m_pageBreakAfter; }
	QPaintDevice * paintDevice() const { return m_paintDevice; }

	/*! On: the next item is drawn beside this one; also clears the page-break flag (which switching
		it off again does not restore).
	*/
	void setNoYStep(bool on);
	bool noYStep() const { return m_noYStep; }

	/*! Outlines (red) when set, then setStartPos(), drawItem(), setEndPos(). */
	void draw(QPainter * painter, QPointF & position);
	/*! Moves down by the space before and to the item's x position. */
	void setStartPos(QPointF & position);
	/*! Moves down by height and space after (unless noYStep) and back to the start x. */
	void setEndPos(QPointF & position);

	/*! Copies device, rectangle, width, visibility, spaces, page-break flag and x position. */
	void setInternals(ReportFrameItemBase * other) const;

	bool drawItemRect() const { return m_drawItemRect; }
	void setDrawItemRect(bool on) { m_drawItemRect = on; }

	/*! Resolution (dots per inch) of the pictures of renderItemToPng() at most. */
	static constexpr double MAX_EXPORT_DPI = 300;

	/*! The content alone drawn into a white PNG (at least 1 x 1) with the device's resolution,
		at most MAX_EXPORT_DPI: on a device of higher resolution the picture is drawn scaled
		down, and its resolution says so (its printed size stays the item's).
	*/
	bool renderItemToPng(QByteArray & png) const;

	/*! The run-time type name of an object without a leading '*'. */
	template <typename T>
	static std::string typeName(const T & object) {
		const char * name = typeid(object).name();
		return std::string(name[0] == '*' ? name + 1 : name);
	}

protected:
	QPaintDevice *	m_paintDevice;
	QRectF			m_currentRect;
	double			m_width;
	bool			m_visible;
	double			m_spaceBefore;
	double			m_spaceAfter;
	double			m_xPos;
	bool			m_pageBreakAfter;
	bool			m_noYStep;
	double			m_startX;
	bool			m_drawItemRect;
};

} // namespace QtVela

#endif // QtVela_ReportFrameItemBaseH
