#ifndef DiscDialogFixtureH
#define DiscDialogFixtureH

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <HYGRION_Range.h>

#include "ConstructionWidgetFixture.h"
#include "HyrDiscDialog.h"

namespace test {

/*! The construction editor page with a project whose grid and assignments each test sets, and
	helpers to drive the discretisation dialog while it runs modally.
*/
class DiscDialogTest : public ConstructionWidgetTest {
protected:
	/*! Replaces the project's grid and assignments (announced as a new project). */
	void setGrid(const std::vector<double> & x, const std::vector<double> & y, const std::vector<double> & z,
				 const std::vector<HYGRION::Assignment> & assignments) {
		HYGRION::Project & p = project();
		p.m_discretization.m_xSteps.m_data = x;
		p.m_discretization.m_ySteps.m_data = y;
		p.m_discretization.m_zSteps.m_data = z;
		p.m_assignments.m_assignmentList = assignments;
		replaceProject();
	}

	/*! The range (x1, y1, 0) - (x2, y2, 0). */
	static HYGRION::Range cells(unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
		HYGRION::Range r;
		r.set(x1, y1, 0, x2, y2, 0);
		return r;
	}

	static HYGRION::Assignment side(const std::string & name, HYGRION::Assignment::location_t location,
									unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
		HYGRION::Assignment a(HYGRION::Assignment::ST_INTERFACE);
		a.m_location = location;
		a.m_referenceName = name;
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		return a;
	}

	/*! Runs edit() on the dialog; 'inside' works with the open dialog, which is rejected
		afterwards unless 'inside' closed it. Returns edit()'s result.
	*/
	int runDialog(HyrDiscDialog & dialog, bool autoDisc, int direction, const HYGRION::Range & r,
				  const std::function<void(HyrDiscDialog &)> & inside, std::vector<ModalScript::Step> more = {}) {
		forgetAnswered(&dialog);
		ModalScript script({ [&dialog, inside](QWidget *) {
			inside(dialog);
			if (dialog.isVisible())
				dialog.reject();
		} });
		for (const ModalScript::Step & s : more)
			script.add(s);
		const int result = dialog.edit(autoDisc, direction, r);
		m_seen = script.m_seen;
		return result;
	}

	template <typename T>
	static T * child(QWidget & dialog, const char * name) {
		T * w = dialog.findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	static std::string label(QWidget & dialog) {
		return child<QLabel>(dialog, "labelErrorText")->text().toStdString();
	}
	static std::string lineText(QWidget & dialog, const char * name) {
		return child<QLineEdit>(dialog, name)->text().toStdString();
	}
	/*! Types into a line edit of the dialog and finishes the edit. */
	static void type(QWidget & dialog, const char * name, const QString & text) {
		QLineEdit * edit = child<QLineEdit>(dialog, name);
		edit->setText(text);
		emit edit->editingFinished();
	}
	static void clickButton(QWidget & dialog, QDialogButtonBox::StandardButton which) {
		child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
	}

	/*! Widths as text, each with 10 significant digits, separated by commas. */
	static std::string steps(const std::vector<double> & v) { return numbers(v); }

	/*! The dialogs the last runDialog() saw. */
	std::vector<ModalScript::Seen>	m_seen;
};

} // namespace test

#endif // DiscDialogFixtureH
