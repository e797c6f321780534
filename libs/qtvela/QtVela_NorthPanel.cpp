/*
 * Builds a bar of fixed height and switches it between the logo and the progress display. The
 * constructor sets the starting state, logo shown and progress hidden; after that the panel's own
 * code flips the pair in setProgressVisible(), which both progress slots go through. The abort
 * button only emits abortClicked(): the progress display stays until setProgressInfo() gets -1 or
 * setProgressVisible(false) is called.
 */
#include "QtVela_NorthPanel.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include "QtVela_IconButton.h"
#include "QtVela_PushButton.h"

namespace QtVela {

NorthPanel::NorthPanel(QWidget * parent) :
	QWidget(parent)
{
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	QPalette pal = palette();
	pal.setColor(QPalette::All, QPalette::Window, Qt::white);
	setPalette(pal);
	// A child widget does not paint its palette's window colour by itself; without this the white
	// would not show.
	setAutoFillBackground(true);

	m_viewButtonLayout = new QHBoxLayout;

	m_progressWidget = new QWidget(this);
	QHBoxLayout * progressLayout = new QHBoxLayout(m_progressWidget);
	progressLayout->setSpacing(2);
	progressLayout->setContentsMargins(0, 0, 0, 0);
	m_progressBar = new QProgressBar(m_progressWidget);
	m_progressBar->setTextVisible(false);
	m_progressBar->setMinimumHeight(10);
	m_progressBar->setMaximumHeight(10);
	progressLayout->addWidget(m_progressBar, 1);

	m_progressAbortButton = new IconButton(m_progressWidget);
	m_progressAbortButton->setObjectName("progressAbortButton");
	m_progressAbortButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
	m_progressAbortButton->setNormalIcons(QPixmap(":/gfx/panels/delete_16x16/02_delete_inactive.png"),
										  QPixmap(":/gfx/panels/delete_16x16/03_delete_active.png"), QPixmap());
	m_progressAbortButton->setCheckedIcons(QPixmap(":/gfx/panels/delete_16x16/04_delete_pressed.png"),
										   QPixmap(), QPixmap());
	connect(m_progressAbortButton, qOverload<>(&IconButton::clicked), this, &NorthPanel::on_progressAbortButton_clicked);
	progressLayout->addWidget(m_progressAbortButton, 0);
	m_progressWidget->setMinimumWidth(250);
	m_progressWidget->setMaximumWidth(250);

	m_logoLabel = new QLabel("place UserLogo", this);
	m_logoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
	const QPixmap logo(":/gfx/panels/Hygrion_Logo_headline/Version_2/Hygrion_Logo_no_background/"
					   "Hygrion_Logo_headline_no_background_50x195.png");
	m_logoLabel->setPixmap(logo);

	QGridLayout * grid = new QGridLayout(this);
	grid->setContentsMargins(24, 0, 18, 0);
	grid->addWidget(m_logoLabel, 0, 0, 2, 1);
	grid->addWidget(m_progressWidget, 1, 1);
	grid->addLayout(m_viewButtonLayout, 1, 3);
	// The empty column 2 takes all spare width and so pushes the view buttons to the right edge.
	grid->setColumnStretch(2, 1);

	m_logoLabel->show();
	m_progressWidget->hide();

	// A logo 60 high gives 60; one that fails to load has height 0 and gives 50.
	const int barHeight = std::max(50, logo.height());
	resize(100, barHeight);
	setMinimumHeight(barHeight);
	setMaximumHeight(barHeight);
}


void NorthPanel::setLogo(const QPixmap & logo) {
	m_logoLabel->setPixmap(logo);
}


void NorthPanel::addViewButton(PushButton * button) {
	// The count includes the separators: three buttons make five items, so an item index is not a
	// button index.
	if (m_viewButtonLayout->count() > 0) {
		QFrame * line = new QFrame(this);
		line->setFrameShape(QFrame::VLine);
		line->setFrameShadow(QFrame::Sunken);
		m_viewButtonLayout->addWidget(line);
	}
	m_viewButtonLayout->addWidget(button);
}


void NorthPanel::setProgressVisible(bool visible) {
	m_progressWidget->setVisible(visible);
	m_logoLabel->setVisible(!visible);
}


void NorthPanel::setProgressCaption(const QString & msg) {
	setProgressVisible(true);
	m_progressBar->setToolTip(msg);
}


void NorthPanel::setProgressInfo(int total, int current, QString /*msg*/) {
	// Tested before the total, so that (0, -1) still ends the display.
	if (current == -1) {
		setProgressVisible(false);
		return;
	}
	if (total == 0)
		return;
	if (m_progressWidget->isHidden())
		setProgressVisible(true);
	// The maximum goes first because QProgressBar ignores a value above it: at the default maximum
	// of 100, the value 200 of 500 would be dropped.
	if (m_progressBar->maximum() != total)
		m_progressBar->setMaximum(total);
	m_progressBar->setValue(current);
	// Paints at once, so the bar moves even while the task keeps the event loop from running.
	m_progressBar->repaint();
}


void NorthPanel::on_progressAbortButton_clicked() {
	emit abortClicked();
}

} // namespace QtVela
