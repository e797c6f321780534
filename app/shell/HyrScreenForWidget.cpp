/*
 * Tries three sources in turn and returns the first screen found.
 */
#include "HyrScreenForWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QScreen * screen_for_widget(QWidget * widget) {
	if (widget != nullptr) {
		QWidget * top = widget->window();
		// A top-level widget has no window handle until its native window has been created.
		if (top != nullptr && top->windowHandle() != nullptr && top->windowHandle()->screen() != nullptr)
			return top->windowHandle()->screen();
		if (widget->screen() != nullptr)
			return widget->screen();
	}
	return QGuiApplication::primaryScreen();
}
