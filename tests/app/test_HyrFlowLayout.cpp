// The layout that wraps a row of items: where each item goes at a given width, the height that
// width needs, and the sizes the layout asks for.

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include <gtest/gtest.h>

#include "HyrFlowLayout.h"

namespace {

std::string text(const QRect & r) {
	return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
		   + std::to_string(r.height());
}

/*! A container with the flow layout (item gap 6, row gap 4) of fixed-size children. */
struct Flow {
	explicit Flow(const std::vector<QSize> & sizes) {
		m_layout = new HyrFlowLayout(&m_container, 6, 4);
		m_layout->setContentsMargins(0, 0, 0, 0);
		for (const QSize & s : sizes) {
			QWidget * child = new QWidget(&m_container);
			child->setFixedSize(s);
			m_layout->addWidget(child);
			m_children.push_back(child);
		}
	}
	/*! The children's rectangles after the layout placed them in a rectangle of that width. */
	std::vector<std::string> placedAt(int width) {
		m_layout->setGeometry(QRect(0, 0, width, m_layout->heightForWidth(width)));
		std::vector<std::string> rects;
		for (QWidget * c : m_children)
			if (!c->isHidden())
				rects.push_back(text(c->geometry()));
		return rects;
	}
	QWidget					m_container;
	HyrFlowLayout *			m_layout;
	std::vector<QWidget *>	m_children;
};

} // namespace


TEST(HyrFlowLayout, ItemsWrapIntoRowsAtTheWidth) {
	const std::vector<QSize> three(3, QSize(100, 20));
	struct Case {
		const char *				m_name;
		std::vector<QSize>			m_sizes;
		int							m_width;
		int							m_height;
		std::vector<std::string>	m_rects;
	};
	const Case cases[] = {
		{ "room for all", three, 400, 20, { "0,0 100x20", "106,0 100x20", "212,0 100x20" } },
		{ "exactly room for all", three, 312, 20, { "0,0 100x20", "106,0 100x20", "212,0 100x20" } },
		{ "one pixel less: the third goes below", three, 311, 44, { "0,0 100x20", "106,0 100x20", "0,24 100x20" } },
		{ "one per row", three, 150, 68, { "0,0 100x20", "0,24 100x20", "0,48 100x20" } },
		// an item wider than the layout stands alone at the start of its row, never shrunk
		{ "too wide", { QSize(100, 20), QSize(300, 30), QSize(50, 20) }, 200, 78,
		  { "0,0 100x20", "0,24 300x30", "0,58 50x20" } },
		// a row is as high as its highest item
		{ "mixed heights", { QSize(100, 20), QSize(100, 40), QSize(100, 20) }, 250, 64,
		  { "0,0 100x20", "106,0 100x40", "0,44 100x20" } },
	};
	for (const Case & c : cases) {
		Flow flow(c.m_sizes);
		EXPECT_EQ(flow.m_layout->heightForWidth(c.m_width), c.m_height) << c.m_name;
		EXPECT_EQ(flow.placedAt(c.m_width), c.m_rects) << c.m_name;
	}
}


TEST(HyrFlowLayout, SizesItAsksForAndHiddenItems) {
	Flow flow({ QSize(100, 20), QSize(140, 25), QSize(60, 20) });
	EXPECT_TRUE(flow.m_layout->hasHeightForWidth());
	// the widest item, also as the size it asks for
	EXPECT_EQ(flow.m_layout->minimumSize(), QSize(140, 25));
	EXPECT_EQ(flow.m_layout->sizeHint(), QSize(140, 25));
	flow.m_layout->setContentsMargins(2, 3, 4, 5);
	EXPECT_EQ(flow.m_layout->minimumSize(), QSize(146, 33));
	EXPECT_EQ(flow.m_layout->heightForWidth(6 + 100 + 6 + 140), 3 + 25 + 4 + 20 + 5);
	flow.m_layout->setContentsMargins(0, 0, 0, 0);

	// a hidden item takes no room
	flow.m_children[1]->hide();
	EXPECT_EQ(flow.m_layout->minimumSize(), QSize(100, 20));
	EXPECT_EQ(flow.placedAt(170), (std::vector<std::string>{ "0,0 100x20", "106,0 60x20" }));

	// no items: only the margins
	HyrFlowLayout empty(nullptr, 6, 4);
	empty.setContentsMargins(1, 2, 3, 4);
	EXPECT_EQ(empty.heightForWidth(100), 6);
	EXPECT_EQ(empty.count(), 0);
	EXPECT_EQ(empty.itemAt(0), nullptr);
	EXPECT_EQ(empty.takeAt(-1), nullptr);
}
