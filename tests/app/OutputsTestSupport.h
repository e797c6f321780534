#ifndef OutputsTestSupportH
#define OutputsTestSupportH

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_QuantityManager.h>

#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrOutputEditDialog.h"
#include "HyrOutputGridListWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace test {

/*! Replaces the settings' quantity list by the definitions of 'text' (one per line, as in the
	program's quantity file).
*/
inline void setQuantities(const std::string & text) {
	KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	quantities.clear();
	quantities.read(text);
}

/*! The combo box's item texts. */
inline QStringList itemTexts(const QComboBox * combo) {
	QStringList texts;
	for (int i = 0; i < combo->count(); ++i)
		texts << combo->itemText(i);
	return texts;
}

/*! The data of the combo box's items. */
inline std::vector<int> itemData(const QComboBox * combo) {
	std::vector<int> data;
	for (int i = 0; i < combo->count(); ++i)
		data.push_back(combo->itemData(i).toInt());
	return data;
}

/*! The main window with the project read from a copy of tests/data/app/outputs.h6p, as after
	opening it: a wall corner of 8 columns (0.1 m, the last two 0.05 m) and 5 rows (0.2 m), brick
	in columns 0 to 5, insulation in columns 6 and 7 up to row 3 (cells 6 and 7 of row 4 empty).
	Grids "hourly", "daily" and "weekly" (unused); outputs "Temperature" (elements of the brick,
	grid hourly), "Heat flux" (FluxHeatConduction, right side of the insulation, daily) and the
	unassigned "Rain" (FluxRain, daily); one output assignment names an output that does not
	exist.
*/
class OutputsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_file = copyFixture("outputs.h6p", m_dir);
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler & h = handler();
		h.createProject();
		ASSERT_TRUE(h.read(m_file));
		m_window->onUpdateActions();
		h.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		stack().clear();
		m_list = m_window->findChild<HyrOutputListWidget *>();
		m_gridList = m_window->findChild<HyrOutputGridListWidget *>();
		ASSERT_NE(m_list, nullptr);
		ASSERT_NE(m_gridList, nullptr);
		m_view = m_window->findChild<HyrConstructionGraphicsView *>();
		ASSERT_NE(m_view, nullptr);
	}

	void TearDown() override { m_window.reset(); }

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	std::vector<HYGRION::OutputFile> & outputs() { return project().m_outputs.m_outputDefinitions; }
	QUndoStack & stack() { return *m_window->undoStack(); }

	/*! The project as the project writer writes it to a file. */
	std::string text() {
		const std::string fileName = m_tmp.file("written.h6p");
		EXPECT_TRUE(project().writeXML(fileName, true));
		return readFile(fileName);
	}

	/*! An action of the widget itself (not of its assignment table). */
	static QAction * action(QWidget * widget, const char * name) {
		QAction * a = widget->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
		EXPECT_NE(a, nullptr) << name;
		return a;
	}

	/*! The rows of a dock table (column 'column'); grey italics are marked by a leading "~". */
	static std::vector<std::string> rows(const QTableWidget * table, int column) {
		std::vector<std::string> texts;
		for (int r = 0; r < table->rowCount(); ++r) {
			const QTableWidgetItem * item = table->item(r, column);
			const bool grey = item->font().italic() && item->foreground().color() == QColor(128, 128, 128);
			texts.push_back((grey ? "~" : "") + item->text().toStdString());
		}
		return texts;
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_file;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
	HyrOutputListWidget *			m_list = nullptr;
	HyrOutputGridListWidget *		m_gridList = nullptr;
	HyrConstructionGraphicsView *	m_view = nullptr;
};

/*! Fields of the output dialog. */
struct OutputDialogFields {
	explicit OutputDialogFields(QWidget * dialog) :
		m_name(dialog->findChild<QLineEdit *>("lineEditFilename")),
		m_quantity(dialog->findChild<QLineEdit *>("lineEditQuantity")),
		m_space(dialog->findChild<QComboBox *>("comboBoxSpaceType")),
		m_time(dialog->findChild<QComboBox *>("comboBoxTimeType")),
		m_unit(dialog->findChild<QComboBox *>("comboBoxUnit")),
		m_grid(dialog->findChild<QComboBox *>("comboBoxGrid")),
		m_gridButton(dialog->findChild<QPushButton *>("pushButtonCreateGrid"))
	{}

	/*! Makes the item with that data current, as a user's choice does (signals emitted). */
	static void choose(QComboBox * combo, int data) {
		const int index = combo->findData(data);
		EXPECT_NE(index, -1) << data;
		combo->setCurrentIndex(index);
	}
	/*! Makes the item with that text current. */
	static void choose(QComboBox * combo, const QString & text) {
		const int index = combo->findText(text);
		EXPECT_NE(index, -1) << text.toStdString();
		combo->setCurrentIndex(index);
	}
	/*! Types over the grid field's text. */
	void typeGrid(const QString & text) { m_grid->setEditText(text); }

	QLineEdit *		m_name;
	QLineEdit *		m_quantity;
	QComboBox *		m_space;
	QComboBox *		m_time;
	QComboBox *		m_unit;
	QComboBox *		m_grid;
	QPushButton *	m_gridButton;
};

/*! A step for the output dialog: 'body' gets the dialog and its fields (and may accept it);
	a dialog still open afterwards is cancelled.
*/
inline ModalScript::Step outputDialogStep(std::function<void(HyrOutputEditDialog *, OutputDialogFields &)> body) {
	return [body](QWidget * w) {
		HyrOutputEditDialog * d = qobject_cast<HyrOutputEditDialog *>(w);
		if (d == nullptr) {
			ADD_FAILURE() << describeModal(w);
			closeModal(w);
			return;
		}
		OutputDialogFields fields(d);
		body(d, fields);
		if (d->isVisible())
			d->reject();
	};
}

} // namespace test

#endif // OutputsTestSupportH
