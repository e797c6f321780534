/*
 * Stacks report items vertically, measures and paints them, and cuts the stack into page parts.
 * Items enter through addItem() or addItems(); update() then measures them, and print() relies on
 * the measured rectangles while the items move one drawing position down the page.
 * lastItemOnPageList() decides the cuts, and subFrames() turns them into frames that hold the same
 * items by shared pointer. semanticBlocks() describes the same items for export.
 */
#include "QtVela_ReportFrameBase.h"

#include "QtVela_Assert.h"
#include "QtVela_Logger.h"
#include "QtVela_ReportFrameItemBase.h"

namespace QtVela {

ReportFrameBase::ReportFrameBase(Report * report, QTextDocument * textDocument) :
	m_onNewPage(false),
	m_isHidden(false),
	m_report(report),
	m_textDocument(textDocument),
	m_drawItemRect(false)
{
}


ReportFrameBase::~ReportFrameBase() {
	clearSubFrames();
}


void ReportFrameBase::update(QPaintDevice * /*device*/, double width) {
	Logger & log = Logger::instance();
	if (log.isOpen())
		log.write("Frame: " + ReportFrameItemBase::typeName(*this) + "\n");
	double height = 0;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (!item->isVisible())
			continue;
		// rect() remeasures the item, so the log text has to follow it. An item with noYStep is
		// not remeasured here and adds no height; the next item on its line gives the step.
		if (!item->noYStep())
			height += item->rect().height();
		if (log.isOpen())
			log.write(item->posText() + "\n");
	}
	m_frameRect = QRectF(0, 0, width, height);
}


void ReportFrameBase::print(QPainter * painter, const QRectF & rect) {
	QPointF position = rect.topLeft();
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (item->isVisible())
			item->draw(painter, position);
	}
}


size_t ReportFrameBase::numberOfSubFrames(QPaintDevice * device, double firstHeight, double pageHeight) const {
	return lastItemOnPageList(device, firstHeight, pageHeight).size();
}


// The returned pointers stay valid until the next subFrames(), clearSubFrames() or clearItems()
// call or the end of this frame. A single part means no split, so the list is then empty although
// numberOfSubFrames() gives 1.
std::vector<ReportFrameBase *> ReportFrameBase::subFrames(QPaintDevice * device, double firstHeight,
														  double pageHeight) {
	clearSubFrames();
	std::vector<size_t> lastItems = lastItemOnPageList(device, firstHeight, pageHeight);
	if (lastItems.size() < 2)
		return m_subFrames;
	size_t start = 0;
	for (size_t last : lastItems) {
		// Parts are plain frames even when this one is derived, so their update() measures the
		// shared items without building them anew.
		ReportFrameBase * part = new ReportFrameBase(m_report, m_textDocument);
		for (size_t i = start; i <= last && i < m_items.size(); ++i)
			part->m_items.push_back(m_items[i]);
		m_subFrames.push_back(part);
		start = last + 1;
	}
	return m_subFrames;
}


size_t ReportFrameBase::addItem(ReportFrameItemBase * item) {
	QTVELA_ASSERT(item != nullptr);
	item->setDrawItemRect(m_drawItemRect);
	m_items.emplace_back(item);
	return m_items.size() - 1;
}


size_t ReportFrameBase::addItems(ReportFrameItemBase * first, int xOffset, ReportFrameItemBase * second) {
	QTVELA_ASSERT(first != nullptr);
	QTVELA_ASSERT(second != nullptr);
	first->setDrawItemRect(m_drawItemRect);
	second->setDrawItemRect(m_drawItemRect);
	// Also clears the first item's page-break flag, so no cut can fall between the two.
	first->setNoYStep(true);
	m_items.emplace_back(first);
	// rect() measures the first item now: 200 wide with an offset of 10 puts the second at x 210.
	second->setXPos(xOffset + first->rect().width());
	m_items.emplace_back(second);
	return m_items.size() - 1;
}


ReportFrameItemBase * ReportFrameBase::item(size_t index) {
	QTVELA_ASSERT(index < m_items.size());
	return m_items[index].get();
}


void ReportFrameBase::setDrawItemRect(bool on) {
	m_drawItemRect = on;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items)
		item->setDrawItemRect(on);
}


std::vector<SemanticBlock> ReportFrameBase::semanticBlocks() const {
	std::vector<SemanticBlock> blocks;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (!item->isVisible())
			continue;
		size_t first = blocks.size();
		item->appendSemanticBlocks(blocks);
		// Copied after the append, because that call may remeasure the item. Several blocks from
		// one item all get the item's full size.
		for (size_t i = first; i < blocks.size(); ++i) {
			blocks[i].width = item->currentRect().width();
			blocks[i].height = item->currentRect().height();
			blocks[i].spaceBefore = item->spaceBefore();
			blocks[i].spaceAfter = item->spaceAfter();
			blocks[i].noYStep = item->noYStep();
		}
	}
	return blocks;
}


std::vector<size_t> ReportFrameBase::lastItemOnPageList(QPaintDevice * /*device*/, double firstHeight,
														double pageHeight) const {
	std::vector<size_t> result;
	if (m_items.empty()) {
		// An empty frame still counts as one part; index 0 then names no item.
		result.push_back(0);
		return result;
	}
	const size_t lastIndex = m_items.size() - 1;
	// blocks of items kept together: (height, index of the block's last item)
	std::vector<std::pair<double, size_t>> blocks;
	double total = 0;
	double sum = 0;
	for (size_t i = 0; i < m_items.size(); ++i) {
		double h = m_items[i]->rect().height();
		total += h;
		sum += h;
		if (m_items[i]->pageBreakAfter()) {
			blocks.emplace_back(sum, i);
			sum = 0;
		}
	}
	if (blocks.empty() || blocks.back().second != lastIndex)
		blocks.emplace_back(sum, lastIndex);

	if (blocks.size() == 1 || firstHeight >= total) {
		result.push_back(lastIndex);
		return result;
	}

	// Blocks of 40, 50 and 60 with firstHeight 100 and pageHeight 120: the sum reaches 150 at the
	// third block, so the cut falls after the second and the next page starts with 60. A sum equal
	// to the limit already cuts.
	double running = 0;
	bool firstPage = true;
	for (size_t k = 0; k < blocks.size(); ++k) {
		double b = blocks[k].first;
		running += b;
		if (k == 0 && b >= firstHeight) {
			// the first block does not fit into the rest of the page
			firstPage = false;
			if (running >= pageHeight) {
				result.push_back(blocks[0].second);
				running = 0;
			}
		}
		else if (firstPage) {
			if (running >= firstHeight) {
				result.push_back(blocks[k - 1].second);
				running = b;
				firstPage = false;
			}
		}
		else if (running >= pageHeight) {
			result.push_back(blocks[k - 1].second);
			running = b;
		}
	}
	if (result.empty() || result.back() < lastIndex)
		result.push_back(lastIndex);
	return result;
}


void ReportFrameBase::clearItems() {
	clearSubFrames();
	m_items.clear();
	m_frameRect = QRectF();
}


void ReportFrameBase::clearSubFrames() {
	for (ReportFrameBase * part : m_subFrames)
		delete part;
	m_subFrames.clear();
}

} // namespace QtVela
