#ifndef Preview3DDialogFixtureH
#define Preview3DDialogFixtureH

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Hyr3DSceneView.h"
#include "HyrPreview3DDialog.h"
#include "Preview3DProjectSample.h"
#include "X3D_HygrionGeometrie.h"

/*! \file Preview3DDialogFixture.h
	The 3D preview dialog opened on a project the way the main window opens it, and access to its
	controls.
*/

namespace preview3dtest {

/*! The named child of the dialog; fails the test when there is none. */
template <typename T>
T * child(QWidget & parent, const char * name) {
	T * c = parent.findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! The row of the legend table that shows 'name'; -1 when none does. */
inline int legendRow(QTableWidget * table, const QString & name) {
	for (int r = 0; r < table->rowCount(); ++r)
		if (table->item(r, 2) != nullptr && table->item(r, 2)->text() == name)
			return r;
	return -1;
}

/*! The preview dialog on a project, set up as the main window does it: geometry converted,
	then setProject and setSceneData. The settings object must exist before.
*/
struct PreviewDialog {
	explicit PreviewDialog(const HYGRION::Project & project) : m_project(project) {
		m_geometry.convertH6pToX3D(m_project);
		m_dialog.reset(new HyrPreview3DDialog(nullptr));
		m_dialog->setProject(&m_project);
		m_dialog->setSceneData(m_geometry);
	}

	HyrPreview3DDialog & dialog() { return *m_dialog; }
	Hyr3DSceneView & view() { return *m_dialog->sceneView(); }

	QSlider * slider(const char * name) { return child<QSlider>(*m_dialog, name); }
	QLabel * label(const char * name) { return child<QLabel>(*m_dialog, name); }
	QTableWidget * table(const char * name) { return child<QTableWidget>(*m_dialog, name); }
	QListWidget * list(const char * name) { return child<QListWidget>(*m_dialog, name); }
	QTabWidget * tabs() { return child<QTabWidget>(*m_dialog, "tabWidgetSidePanel"); }

	/*! Checks or unchecks the visibility box of 'name' in the table, as a click does. */
	void setShown(const char * tableName, const QString & name, bool shown) {
		QTableWidget * t = table(tableName);
		const int r = legendRow(t, name);
		ASSERT_GE(r, 0) << name.toStdString();
		t->item(r, 0)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
	}
	/*! Triggers the menu action with this text. */
	void trigger(const QString & text) {
		for (QAction * a : m_dialog->findChildren<QAction *>())
			if (a->text() == text) {
				a->trigger();
				return;
			}
		ADD_FAILURE() << "no action " << text.toStdString();
	}
	/*! Makes the output with this name current in the list, as a click does. */
	void chooseOutput(const char * listName, const QString & name) {
		QListWidget * l = list(listName);
		for (int r = 0; r < l->count(); ++r)
			if (l->item(r)->data(Qt::UserRole).toString() == name) {
				l->setCurrentRow(r);
				return;
			}
		ADD_FAILURE() << "no output " << name.toStdString() << " in " << listName;
	}

	HYGRION::Project						m_project;
	X3D_HygrionGeometrie					m_geometry;
	std::unique_ptr<HyrPreview3DDialog>		m_dialog;
};

} // namespace preview3dtest

#endif // Preview3DDialogFixtureH
