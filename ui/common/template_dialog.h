// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHash>

struct DialogTemplate;

// A dialog built from one of the templates in res/dialog_templates.cpp.
//
// Dialog units become pixels at the standard scale of the templates: 1.5 px
// per horizontal and 1.625 px per vertical unit, each corner rounded to the
// nearest pixel. So the main window's 240 x 287 units are a fixed client
// area of 360 x 466 px. Controls sit at their template places, are stacked
// and chained for Tab in template order, and are found by their number with
// GetDlgItem(); each also carries the number as its "controlId" property.
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TemplateDialog(int templateId, QWidget *parent = nullptr);

    // The control with this number, or nullptr (also for IDC_STATIC).
    QWidget *GetDlgItem(int id) const;
    template<typename T> T *dlgItem(int id) const { return qobject_cast<T *>(GetDlgItem(id)); }

    int templateId() const { return m_templateId; }

    // Puts widget in the place of control id and deletes the control: the
    // widget takes its parent, geometry, stacking and tab place, number and
    // name, and GetDlgItem(id) returns it from now on. False when the dialog
    // has no control id.
    bool replaceDlgItem(int id, QWidget *widget);

    // Dialog units to client pixels.
    static QRect mapDialogRect(const QRect &dialogUnits);
    // The 8-point sans-serif face that every template text is measured for.
    static QFont dialogFont();

    void setVisible(bool visible) override;

protected:
    // Runs once, when the dialog is first shown (exec() or show()), after
    // every control exists. Returning true gives the focus to the first tab
    // stop in template order.
    virtual bool OnInitDialog();

private:
    void createControls(const DialogTemplate &t);

    int m_templateId;
    bool m_initialised = false;
    QHash<int, QWidget *> m_items;
    QList<QWidget *> m_tabStops; // the template's tab stops
    QList<QWidget *> m_focusChain; // every control that can take the focus
};
