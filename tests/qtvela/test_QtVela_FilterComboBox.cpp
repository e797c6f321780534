#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_FilterComboBox.h>

#include "QtTestPrinters.h"

namespace {

QStringList shownEntries(const QComboBox & box) {
	QStringList texts;
	for (int i = 0; i < box.count(); ++i)
		texts << box.itemText(i);
	return texts;
}

/*! A dialog with a filter box (Brick, Light brick, Concrete) and another line edit. */
struct FilterWindow {
	FilterWindow() {
		QVBoxLayout * layout = new QVBoxLayout(&window);
		box = new QtVela::FilterComboBox(&window);
		box->addItems({"Brick", "Light brick", "Concrete"});
		other = new QLineEdit(&window);
		layout->addWidget(box);
		layout->addWidget(other);
		window.show();
		window.activateWindow();
	}
	QDialog						window;
	QtVela::FilterComboBox *	box;
	QLineEdit *					other;
};

} // namespace


TEST(QtVelaFilterComboBox, ProxyFilter) {
	QStandardItemModel source(0, 1);
	for (const char * text : {"Brick", "Light brick", "Concrete", "BRICK wall"})
		source.appendRow(new QStandardItem(text));
	QtVela::FilterComboBoxProxyModel proxy;
	EXPECT_EQ(proxy.sortCaseSensitivity(), Qt::CaseInsensitive);
	proxy.setSourceModel(&source);
	const struct {
		const char *	filter;
		int				rows;
	} cases[] = {{"", 4}, {"bri", 3}, {"BRI", 3}, {"ck w", 1}, {"crete", 1}, {"x", 0}};
	for (const auto & c : cases) {
		proxy.setFilter(c.filter);
		EXPECT_EQ(proxy.rowCount(), c.rows) << c.filter;
	}
}


TEST(QtVelaFilterComboBox, FillingAndTyping) {
	FilterWindow w;
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
	EXPECT_TRUE(w.box->isEditable());
	EXPECT_EQ(w.box->completer(), nullptr);

	// filling neither filters nor opens the list
	w.box->addItem("Plaster", 7);
	w.box->addItem(QIcon(), "Mineral wool");
	EXPECT_FALSE(w.box->view()->isVisible());
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick", "Concrete", "Plaster", "Mineral wool"}));
	EXPECT_EQ(w.box->itemData(3).toInt(), 7);

	// typing in capitals filters, ignoring case, and opens the list
	w.box->lineEdit()->clear();
	QTest::keyClicks(w.box, "BRI");
	EXPECT_EQ(w.box->currentText(), "BRI");
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick"}));
	EXPECT_TRUE(w.box->view()->isVisible());
	EXPECT_EQ(QWidget::keyboardGrabber(), w.box->lineEdit());
	w.box->hidePopup();
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);

	// the typed text stays when the current entry (Brick) is filtered out
	w.box->lineEdit()->clear();
	QTest::keyClicks(w.box, "Con");
	EXPECT_EQ(w.box->currentText(), "Con");
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Concrete"}));
	QTest::keyClick(w.box, Qt::Key_Backspace);
	QTest::keyClick(w.box, Qt::Key_Backspace);
	EXPECT_EQ(w.box->currentText(), "C");
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick", "Concrete"}));
	w.box->hidePopup();
}


TEST(QtVelaFilterComboBox, PickedEntries) {
	FilterWindow w;
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
	w.box->lineEdit()->clear();
	QTest::keyClicks(w.box, "bri");
	ASSERT_TRUE(w.box->view()->isVisible());

	// picked from the list: its text, the list closed, the keyboard free
	w.box->view()->setCurrentIndex(w.box->model()->index(1, 0));
	QTest::keyClick(w.box->view(), Qt::Key_Return);
	EXPECT_EQ(w.box->currentText(), "Light brick");
	EXPECT_FALSE(w.box->view()->isVisible());
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);

	// texts set by the program filter, but open no list
	w.box->lineEdit()->clear();
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick", "Concrete"}));
	w.box->setCurrentIndex(2);
	EXPECT_EQ(w.box->currentText(), "Concrete");
	w.box->setEditText("bri");
	EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick"}));
	EXPECT_FALSE(w.box->view()->isVisible());
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}


TEST(QtVelaFilterComboBox, KeyboardGivenBack) {
	const struct {
		const char *	name;
		void (*close)(FilterWindow &);
	} cases[] = {
		{"list closed", [](FilterWindow & w) { w.box->hidePopup(); }},
		{"list window hidden", [](FilterWindow & w) { w.box->view()->window()->hide(); }},
		{"focus lost", [](FilterWindow & w) { w.other->setFocus(); }},
		{"box hidden", [](FilterWindow & w) { w.box->hide(); }},
		{"box destroyed", [](FilterWindow & w) { delete w.box; }},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		FilterWindow w;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
		QPointer<QLineEdit> filterEdit = w.box->lineEdit();
		w.box->setFocus();
		w.box->lineEdit()->clear();
		QTest::keyClicks(w.box, "bri");
		ASSERT_EQ(QWidget::keyboardGrabber(), filterEdit.data());
		QPointer<QtVela::FilterComboBox> box = w.box;
		c.close(w);
		EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
		// a list still open takes the keys until it closes
		if (box != nullptr)
			box->hidePopup();

		// keys typed into the window reach the other line edit
		w.other->setFocus();
		for (char key : {'o', 'k'})
			QTest::keyClick(w.window.windowHandle(), key);
		EXPECT_EQ(w.other->text(), "ok");
		if (filterEdit != nullptr) {
			EXPECT_EQ(filterEdit->text(), "bri");
		}
	}
}


TEST(QtVelaFilterComboBox, KeysWhileTheListIsOpen) {
	const struct {
		Qt::Key			key;
		const char *	text;	// afterwards
	} cases[] = {{Qt::Key_Escape, "bri"}, {Qt::Key_Return, "bri"}, {Qt::Key_Enter, "bri"}};
	for (const auto & c : cases) {
		FilterWindow w;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
		w.box->setFocus();
		w.box->lineEdit()->clear();
		for (char key : {'b', 'r', 'i'})
			QTest::keyClick(w.window.windowHandle(), key);
		ASSERT_EQ(w.box->currentText(), "bri");
		ASSERT_TRUE(w.box->view()->isVisible());
		ASSERT_EQ(QWidget::keyboardGrabber(), w.box->lineEdit());
		// the key reaches the held edit field and closes the list there
		QTest::keyClick(w.window.windowHandle(), c.key);
		EXPECT_FALSE(w.box->view()->isVisible()) << c.key;
		EXPECT_EQ(QWidget::keyboardGrabber(), nullptr) << c.key;
		EXPECT_EQ(w.box->currentText(), c.text) << c.key;
		// Escape closed the list only, not the dialog
		EXPECT_TRUE(w.window.isVisible()) << c.key;
		// the typed text was not added to the entries
		w.box->lineEdit()->clear();
		EXPECT_EQ(shownEntries(*w.box), QStringList({"Brick", "Light brick", "Concrete"})) << c.key;
	}

	// a text that no entry contains opens no list and holds no keyboard
	FilterWindow w;
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
	w.box->lineEdit()->clear();
	QTest::keyClicks(w.box, "xyz");
	EXPECT_EQ(w.box->count(), 0);
	EXPECT_FALSE(w.box->view()->isVisible());
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}
