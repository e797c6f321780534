#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <QtVela_ControlCharacterGuard.h>

// A control character typed or pasted into a line edit or a plain text edit is taken out again
// at once, the cursor kept behind what was typed; tab and line feed stay. The guard watches the
// edits of the application as they are polished.
TEST(QtVelaControlCharacterGuard, TypedControlCharactersAreLeftOut) {
	QtVela::ControlCharacterGuard::install();
	QtVela::ControlCharacterGuard::install();	// once only
	QWidget window;
	QLineEdit * line = new QLineEdit(&window);
	QPlainTextEdit * plain = new QPlainTextEdit(&window);
	window.show();
	QApplication::processEvents();

	line->setText("Brick");
	line->setCursorPosition(2);
	line->insert(QString("a") + QChar(0x01) + "b");	// as a paste does it
	EXPECT_EQ(line->text(), "Brabick");
	EXPECT_EQ(line->cursorPosition(), 4);
	line->insert(QString(QChar(0x1F)));
	EXPECT_EQ(line->text(), "Brabick");
	// setText() is no typing: what a program sets stays (its own writer leaves it out of files)
	line->setText(QString("x") + QChar(0x02));
	EXPECT_EQ(line->text().size(), 2);

	plain->setPlainText("line 1");
	QTextCursor cursor = plain->textCursor();
	cursor.movePosition(QTextCursor::End);
	plain->setTextCursor(cursor);
	plain->insertPlainText(QString("\n\tline") + QChar(0x0B) + QChar(0x0C) + " 2");
	EXPECT_EQ(plain->toPlainText(), "line 1\n\tline 2");

	EXPECT_EQ(QtVela::ControlCharacterGuard::allowedText(QString("a") + QChar(0x01) + "\t\n\r" + QChar(0x7F)),
			  QString("a\t\n\r") + QChar(0x7F));
	EXPECT_FALSE(QtVela::ControlCharacterGuard::message().isEmpty());
}
