#ifndef QtVela_ReportFrameBaseH
#define QtVela_ReportFrameBaseH

#include <memory>
#include <vector>

#include <QRectF>

#include "QtVela_Export.h"
#include "QtVela_SemanticDocument.h"

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace QtVela {

class Report;
class ReportFrameItemBase;

/*! A vertical stack of report items that belong together. It owns its items (shared with its page
	parts), measures itself in update(), draws into the rectangle the report assigns, and splits
	into page parts at the items that allow a page break after them.
*/
class QTVELA_EXPORT ReportFrameBase {
public:
	ReportFrameBase(Report * report, QTextDocument * textDocument);
	virtual ~ReportFrameBase();
	ReportFrameBase(const ReportFrameBase &) = delete;
	ReportFrameBase & operator=(const ReportFrameBase &) = delete;

	/*! Builds the items (derived frames) and measures: (0, 0, width, sum of the visible item heights). */
	virtual void update(QPaintDevice * device, double width);
	/*! Draws the visible items from the rectangle's top-left corner down. */
	virtual void print(QPainter * painter, const QRectF & rect);
	/*! Page parts needed with 'firstHeight' left on the page and 'pageHeight' per full page. */
	virtual size_t numberOfSubFrames(QPaintDevice * device, double firstHeight, double pageHeight) const;
	/*! The page parts (owned by this frame); empty when the frame is not split. */
	virtual std::vector<ReportFrameBase *> subFrames(QPaintDevice * device, double firstHeight, double pageHeight);

	/*! Takes ownership; returns the index. */
	size_t addItem(ReportFrameItemBase * item);
	/*! Two items on one line: 'second' stands xOffset right of the first's width. Returns the
		index of 'second'.
	*/
	size_t addItems(ReportFrameItemBase * first, int xOffset, ReportFrameItemBase * second);
	ReportFrameItemBase * item(size_t index);
	size_t itemCount() const { return m_items.size(); }

	bool drawItemRect() const { return m_drawItemRect; }
	void setDrawItemRect(bool on);

	/*! The export blocks of the visible items, with the items' layout fields. */
	std::vector<SemanticBlock> semanticBlocks() const;
	/*! Index of the last item of every page part. */
	std::vector<size_t> lastItemOnPageList(QPaintDevice * device, double firstHeight, double pageHeight) const;
	void clearSubFrames();

	const QRectF & frameRect() const { return m_frameRect; }
	double height() const { return m_frameRect.height(); }
	bool onNewPage() const { return m_onNewPage; }
	void setOnNewPage(bool on) { m_onNewPage = on; }
	bool isHidden() const { return m_isHidden; }
	void setHidden(bool hidden) { m_isHidden = hidden; }
	Report * report() const { return m_report; }

protected:
	/*! Removes every item and every page part, so that a frame laid out once more can build its
		items anew in update() (the report lays a frame out again for every single page it
		paints). Items that page parts still share are released with them.
	*/
	void clearItems();

	bool												m_onNewPage;
	bool												m_isHidden;
	Report *											m_report;
	QTextDocument *										m_textDocument;
	QRectF												m_frameRect;
	std::vector<std::shared_ptr<ReportFrameItemBase>>	m_items;
	std::vector<ReportFrameBase *>						m_subFrames;
	bool												m_drawItemRect;
};

} // namespace QtVela

#endif // QtVela_ReportFrameBaseH
