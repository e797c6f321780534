/*
 * Assembles a two-column window by hand: folding sections in a scroll area on the left, a file
 * tree and a row of buttons on the right. The sections are generated from a small table, and their
 * signals do no more than write the section title and the action into a common label. The tree
 * works on real, empty files that are created in a temporary folder before the tree is given its
 * root. That folder and the window are locals and last until the event loop ends.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <QtVela_ExpandableWidget.h>
#include <QtVela_FeatureWidget.h>
#include <QtVela_FileTreeSelector.h>
#include <QtVela_FlexLayout.h>
#include <QtVela_Style.h>

namespace {

/*! A small form as the content of a section. */
QWidget * form(const QStringList & labels) {
	// Made without a parent; the section that receives it as content has to take it over.
	QWidget * w = new QWidget;
	QFormLayout * layout = new QFormLayout(w);
	for (const QString & label : labels)
		layout->addRow(label, new QLineEdit);
	return w;
}

} // namespace


/*! Folding sections (qtvela_gallery sections): on the left three feature sections (the first
	two exclusive) and an expandable section in a scroll area; on the right a file tree of a
	temporary climate folder with a file to add (red) and a flex layout of buttons. Runs until
	the window is closed.
*/
int showSections(QApplication & app) {
	QWidget window;
	window.setWindowTitle("Sections");
	QHBoxLayout * columns = new QHBoxLayout(&window);

	QScrollArea * scrollArea = new QScrollArea;
	// Lets the scroll area resize the stack with its viewport, so the sections use the full width.
	scrollArea->setWidgetResizable(true);
	QWidget * stack = new QWidget;
	QVBoxLayout * stackLayout = new QVBoxLayout(stack);
	const struct {
		const char *	title;
		bool			exclusive;
		int				buttons;
		QStringList		fields;
	} sections[] = {
		{"Boundary conditions (exclusive)", true, QtVela::FeatureWidget::AllButtons, {"Outside", "Inside"}},
		{"Sources (exclusive)", true, QtVela::FeatureWidget::ShadeButton | QtVela::FeatureWidget::PlusButton
			| QtVela::FeatureWidget::MinusButton, {"Moisture source", "Heat source"}},
		{"Outputs", false, QtVela::FeatureWidget::ShadeButton | QtVela::FeatureWidget::RecycleButton, {"Interval", "Grid"}},
	};
	// Created before the loop because the handlers of each section capture it.
	QLabel * events = new QLabel("Click a title, a button, or press Delete / Ctrl+Shift+Up / Ctrl+Shift+Down");
	for (const auto & s : sections) {
		// Each section gets a form of its own, built from the field names, and the buttons whose
		// flags are set in the table entry.
		QtVela::FeatureWidget * section = new QtVela::FeatureWidget(stack, form(s.fields), s.buttons);
		section->setTitle(s.title);
		section->setExclusive(s.exclusive);
		// The order of insertion counts: after the loop the widget at layout index 1, the second
		// exclusive section, is collapsed so that one exclusive section remains open.
		stackLayout->addWidget(section);
		// A QString copy for the handlers, which capture it by value and so do not depend on the
		// loop variable.
		const QString title = s.title;
		// These handlers report the click and nothing else: no section is added, removed or moved
		// here. With the label as context, Qt cuts the connection when the label is destroyed.
		QObject::connect(section, &QtVela::FeatureWidget::plusClicked, events, [events, title]() { events->setText(title + ": plus"); });
		QObject::connect(section, &QtVela::FeatureWidget::minusClicked, events, [events, title]() { events->setText(title + ": minus"); });
		QObject::connect(section, &QtVela::FeatureWidget::moveUpClicked, events, [events, title]() { events->setText(title + ": move up"); });
		QObject::connect(section, &QtVela::FeatureWidget::moveDownClicked, events, [events, title]() { events->setText(title + ": move down"); });
	}
	// exclusive sections are made open: the caller closes all but one
	qobject_cast<QtVela::FeatureWidget *>(stackLayout->itemAt(1)->widget())->collapse();
	QtVela::ExpandableWidget * details = new QtVela::ExpandableWidget(stack);
	details->setTitle("Details");
	details->setContentWidget(new QLabel("The simulation ended after 8760 hours.\nNo warnings were reported.\n"
										 "Moisture balance error: 0.02 %"));
	stackLayout->addWidget(details);
	// The stretch takes up spare height, so collapsed sections stay together at the top.
	stackLayout->addStretch();
	QtVela::Style::adjustScrollAreaWithFeatureWidgets(stack);
	// Follows once the stack has its layout and content; the scroll area then owns it.
	scrollArea->setWidget(stack);

	QVBoxLayout * left = new QVBoxLayout;
	left->addWidget(scrollArea);
	left->addWidget(events);
	columns->addLayout(left, 1);

	// Its destructor removes the folder, so it has to be a local of the whole function and not of
	// an inner block.
	QTemporaryDir climate;
	// Five names end in ".ccd" and one does not, which gives the filter something to hide.
	// "Readme.ccd" lies directly in the root.
	for (const char * name : {"Europe/Germany/Dresden.ccd", "Europe/Germany/Leipzig.ccd", "Europe/Austria/Wien.ccd",
							  "Asia/Tokyo.ccd", "notes.txt", "Readme.ccd"})
	{
		const QString path = climate.filePath(name);
		// Opening a file does not create missing folders, so the path comes first. For "notes.txt"
		// it is the temporary folder itself, and mkpath accepts one that exists.
		QDir().mkpath(QFileInfo(path).path());
		QFile file(path);
		// Opening for writing is enough to create an empty file; the destructor closes it at the
		// end of the round.
		file.open(QIODevice::WriteOnly);
	}
	QVBoxLayout * right = new QVBoxLayout;
	QtVela::FileTreeSelector * tree = new QtVela::FileTreeSelector;
	tree->setExtensionsFilter({"*.ccd"}, false);
	tree->setRootPath(climate.path(), true);
	// Neither added name is among the files created above. "Germany" exists as a folder, "Norway"
	// does not, so both situations appear in the tree.
	tree->addFileToAdd("Chemnitz.ccd", {"Europe", "Germany"});
	tree->addFileToAdd("Oslo.ccd", {"Europe", "Norway"});
	right->addWidget(tree, 1);
	QWidget * flexParent = new QWidget;
	flexParent->setMinimumHeight(90);
	QVBoxLayout * flexParentLayout = new QVBoxLayout(flexParent);
	flexParentLayout->setContentsMargins(0, 0, 0, 0);
	QtVela::FlexLayout * flex = new QtVela::FlexLayout(flexParent);
	// In spite of its name the flex layout is added as a widget, so it needs an ordinary layout
	// around it.
	flexParentLayout->addWidget(flex);
	for (const char * text : {"Temperature", "Relative humidity", "Rain", "Wind", "Radiation", "Pressure"}) {
		QPushButton * b = new QPushButton(text);
		// A button that was never shown has a default size unrelated to its text, so it is given
		// its preferred size before it is added.
		b->resize(b->sizeHint());
		flex->addWidget(b);
	}
	right->addWidget(flexParent);
	columns->addLayout(right, 1);

	window.resize(900, 520);
	window.show();
	return app.exec();
}
