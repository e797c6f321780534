/*
 * Three independent demonstrations, each in a function that owns its window and blocks until it is
 * closed. The message box runs a modal loop of its own, while the panel view and the text editor
 * use the event loop of the application. The message box and the editor print their results after
 * the loop has returned, while the objects still exist.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

#include <QtVela_FeatureWidget.h>
#include <QtVela_MsgBox.h>
#include <QtVela_NorthPanel.h>
#include <QtVela_PushButton.h>
#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>
#include <QtVela_SmartLabel.h>
#include <QtVela_SplitWidget.h>
#include <QtVela_Splitter.h>
#include <QtVela_StackedWidgetResizable.h>
#include <QtVela_ViewBase.h>

/*! The message box with details, three custom buttons (the second recommended, the third
	default) and a Cancel button; prints what closed it.
*/
int showMsgBox(QApplication & /*app*/) {
	QtVela::MsgBox box(QMessageBox::Warning, "Overwrite results",
					   "The folder already holds results of an earlier calculation. Calculating again "
					   "replaces them; the climate files stay as they are.",
					   "results/two_layer_wall/states/T.d6o\nresults/two_layer_wall/states/RH.d6o\n"
					   "results/two_layer_wall/fluxes/q_heat_left.d6o",
					   QDialogButtonBox::Cancel);
	box.addButton("Keep both");
	box.addButton("Overwrite");
	box.addButton("Choose another folder");
	// Custom buttons are counted from zero in the order they were added: 1 is "Overwrite", 2 is
	// "Choose another folder".
	box.setRecommendedButton(1);
	box.setDefaultButton(2);
	box.exec();
	// Both values are read after exec has returned, because the choice is made during that call.
	std::printf("result %d, custom button %d\n", box.buttonResult(), box.clickedIndex());
	return 0;
}


/*! A view with centre, west, east and south panels below a north panel with three view buttons
	and a running progress display.
*/
int showView(QApplication & app) {
	QWidget window;
	window.setWindowTitle("View with panels");
	QVBoxLayout * layout = new QVBoxLayout(&window);
	layout->setContentsMargins(0, 0, 0, 0);

	QtVela::NorthPanel * north = new QtVela::NorthPanel;
	for (const char * name : { "Construction", "Simulation", "Results" }) {
		QtVela::PushButton * b = new QtVela::PushButton;
		b->setText(name);
		north->addViewButton(b);
	}
	layout->addWidget(north);

	QtVela::ViewBase * view = new QtVela::ViewBase(&window, QKeySequence("Ctrl+1"));
	view->setObjectName("galleryView");
	QTreeWidget * west = new QTreeWidget;
	west->setHeaderLabel("Project");
	for (const char * item : { "Materials", "Assignments", "Boundary conditions", "Outputs" })
		new QTreeWidgetItem(west, QStringList{ item });
	QLabel * center = new QLabel("Centre panel");
	center->setAlignment(Qt::AlignCenter);
	center->setStyleSheet("background: white");
	// The east panel is a splitter of folding sections, which is what the connections in the loop
	// serve.
	QtVela::Splitter * east = new QtVela::Splitter;
	for (const char * title : { "Layers", "Grid", "Climate" }) {
		// Created without a parent; adding it to the splitter below gives it one.
		QtVela::FeatureWidget * f = new QtVela::FeatureWidget(nullptr, new QListWidget, QtVela::FeatureWidget::ShadeButton);
		f->setTitle(title);
		east->addWidget(f);
		// Folding changes the height a section needs, so the splitter is told of both directions
		// and can share out the space again.
		QObject::connect(f, &QtVela::FeatureWidget::collapsed, east, &QtVela::Splitter::resizeWidgetsCollapsed);
		QObject::connect(f, &QtVela::FeatureWidget::expanded, east, &QtVela::Splitter::resizeWidgetsExpand);
	}
	QWidget * south = new QWidget;
	QVBoxLayout * southLayout = new QVBoxLayout(south);
	southLayout->setContentsMargins(2, 2, 2, 2);
	QtVela::SmartLabel * warning = new QtVela::SmartLabel("The east boundary has no climate assigned.");
	warning->setMode(QtVela::SmartLabel::SM_Warning);
	QtVela::SmartLabel * success = new QtVela::SmartLabel("Grid generated: 240 elements.");
	success->setMode(QtVela::SmartLabel::SM_Success);
	southLayout->addWidget(warning);
	southLayout->addWidget(success);
	// Called when the four panels are complete; the north panel is not among them and sits above
	// the view in the window layout.
	view->initPanels(center, west, east, south, true, true);
	// The stretch factor gives spare height to the view and leaves the north panel at its own
	// height.
	layout->addWidget(view, 1);

	int step = 0;
	// Declared after the counter that its handler captures by reference, so it is destroyed first
	// and no timeout can reach a dead counter.
	QTimer timer;
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		// Steps of 3 modulo 103 shift the sequence in each pass: 0, 3 ... 99, 102, then 2, 5 ...
		// 101, then 1, 4 ... 100 and back to 0. The values 101 and 102 are turned into -1 below,
		// so the first two passes also show that special value, and the third reaches exactly 100.
		step = (step + 3) % 103;
		north->setProgressInfo(100, step > 100 ? -1 : step, QString());
	});
	timer.start(200);
	window.resize(1100, 700);
	window.show();
	return app.exec();
}


/*! The rich-text editor with a formatted text; prints the HTML body when the window closes. */
int showRichText(QApplication & app) {
	QtVela::RichTextEditWidget editor;
	editor.setWindowTitle("Project description");
	editor.m_textEdit->setHtml("<p>Two-layer wall of <b>aerated concrete</b> with <i>lime plaster</i>.</p>"
							   "<ul><li>orientation west</li><li>driving rain from the west</li></ul>"
							   "<p align=\"right\">checked 2026-12-18</p>");
	editor.resize(760, 420);
	editor.show();
	// The result is kept so that the text can be read between the end of the loop and the return.
	// Closing the window does not destroy the editor, which is a local.
	const int result = app.exec();
	std::printf("%s\n", qPrintable(editor.htmlText()));
	return result;
}
