// Ending an open cell edit without its value, as a widget's destructor does before its window
// goes: the edit of a view within the widget ends unwritten; an edit elsewhere goes on.

#include <memory>

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_ItemViewEdit.h>

namespace {

/*! A table of one editable cell "old" in a window beside another such table. */
struct TwoTables {
	TwoTables() {
		QHBoxLayout * layout = new QHBoxLayout(&m_window);
		for (QTableWidget *& t : m_tables) {
			t = new QTableWidget(1, 1, &m_window);
			t->setItem(0, 0, new QTableWidgetItem("old"));
			layout->addWidget(t);
		}
		m_window.show();
		m_window.activateWindow();
	}

	/*! Opens the editor of table 'index' and types "new" into it; null when it did not open. */
	QLineEdit * edit(int index) {
		QTableWidget * t = m_tables[index];
		t->setCurrentCell(0, 0);
		t->editItem(t->item(0, 0));
		QLineEdit * editor = t->viewport()->findChild<QLineEdit *>();
		if (editor == nullptr || !editor->hasFocus())
			return nullptr;
		editor->selectAll();
		QTest::keyClicks(editor, "new");
		return editor;
	}
	QString text(int index) const { return m_tables[index]->item(0, 0)->text(); }

	QWidget			m_window;
	QTableWidget *	m_tables[2];
};

} // namespace


TEST(QtVelaItemViewEdit, EndsTheEditWithinTheWidgetUnwritten) {
	const struct {
		const char *	m_name;
		bool			m_window;
	} cases[] = { { "for the window", true }, { "for the table", false } };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		TwoTables t;
		ASSERT_TRUE(QTest::qWaitForWindowActive(&t.m_window));
		QLineEdit * editor = t.edit(0);
		ASSERT_NE(editor, nullptr);
		QtVela::discardOpenEdit(c.m_window ? &t.m_window : static_cast<QWidget *>(t.m_tables[0]));
		EXPECT_FALSE(editor->isVisible());
		EXPECT_TRUE(t.m_tables[0]->hasFocus());
		// the focus moves on and the window goes: nothing is written any more
		t.m_tables[1]->setFocus();
		EXPECT_EQ(t.text(0), "old");
		t.m_tables[0]->setItem(0, 0, new QTableWidgetItem("old"));
	}
}


TEST(QtVelaItemViewEdit, LeavesAnEditElsewhere) {
	TwoTables t;
	ASSERT_TRUE(QTest::qWaitForWindowActive(&t.m_window));
	QLineEdit * editor = t.edit(1);
	ASSERT_NE(editor, nullptr);
	// the other table, and a widget without views
	QtVela::discardOpenEdit(t.m_tables[0]);
	QtVela::discardOpenEdit(nullptr);
	EXPECT_TRUE(editor->isVisible());
	EXPECT_TRUE(editor->hasFocus());
	// the edit goes on and is written as the focus leaves it
	t.m_tables[0]->setFocus();
	EXPECT_EQ(t.text(1), "new");
	// no editor open: nothing happens
	QtVela::discardOpenEdit(&t.m_window);
	EXPECT_EQ(t.text(0), "old");
}
