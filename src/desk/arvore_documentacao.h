#pragma once
// The documentation pickers of the desk's report screens (the request desk, the failure report and
// the session release): subject, topic, procedure and process, each list opening the next one. A
// screen gives its controls; each step keeps the chosen entry's code in its label, shows the next
// frame and hides the ones below it.

#include "platform/controles.h"

#include <QString>

namespace desk {

struct ArvoreDocumentacao {
    plataforma::ui::Rotulo* LBLAST;  // the subject's code
    plataforma::ui::Moldura* FRATOPICO;
    plataforma::ui::Combo* CMBDOC_TOPICO;
    plataforma::ui::Rotulo* LBLTOP;  // the topic's code
    plataforma::ui::Moldura* FRAPROCEDIMENTO;
    plataforma::ui::Combo* CMBDOC_PROCEDIMENTO;
    plataforma::ui::Rotulo* LBLPRC;  // the procedure's code
    plataforma::ui::Moldura* FRAPROCESSOS;
    plataforma::ui::Combo* CMBPROCESSOS;

    // A subject chosen: its code, the topic frame shown, the procedure and process frames hidden
    // (the screen loads the topics).
    void assuntoEscolhido(const QString& assunto) const;
    // A topic chosen: its code shown, the procedure frame shown, the process frame hidden (the
    // screen loads the procedures).
    void topicoEscolhido(const QString& topico) const;
    // A procedure chosen: its code shown, the process frame shown, `antes` emptied (when given) and
    // the procedure's processes loaded.
    void procedimentoEscolhido(const QString& procedimento, plataforma::ui::Rotulo* antes = nullptr) const;
    // The code of a process chosen from the list: the list holds the chosen procedure's processes,
    // and captions repeat between procedures ("NOVA", "CONSULTAR"), so the caption is looked up
    // among that procedure's; 0 when it is none of them (the screen then looks it up as it stands).
    long long processoDaLista(const QString& processo) const;
    // The topics of the chosen subject, and the procedures of the chosen topic, from the
    // documentation's tables.
    void carregarTopicos() const;
    void carregarProcedimentos() const;
};

}  // namespace desk
