/*
 * Runs the cascade of pickers through three labels: each choice writes its code into one, and the
 * next list is loaded with that label as its filter. A choice must therefore be handled before the
 * matching load method is called. The struct holds only pointers to the screen's controls, so what
 * the labels show is the selection itself.
 */
#include "arvore_documentacao.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"

#include "core/consultas.h"

namespace desk {

void ArvoreDocumentacao::assuntoEscolhido(const QString& assunto) const
{
    LBLAST->setText(QString::number(services::BUSCAR_CODIGO_ASSUNTO(assunto)));
    FRATOPICO->show();
    CMBDOC_TOPICO->show();
    // Both lower frames may still show entries of the subject chosen before.
    FRAPROCEDIMENTO->hide();
    FRAPROCESSOS->hide();
}

void ArvoreDocumentacao::topicoEscolhido(const QString& topico) const
{
    LBLTOP->show();
    LBLTOP->setText(QString::number(services::BUSCAR_CODIGO_TOPICO(topico)));
    CMBDOC_PROCEDIMENTO->show();
    FRAPROCEDIMENTO->show();
    FRAPROCESSOS->hide();
}

void ArvoreDocumentacao::procedimentoEscolhido(const QString& procedimento, plataforma::ui::Rotulo* antes) const
{
    LBLPRC->show();
    LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(procedimento)));
    FRAPROCESSOS->show();
    CMBPROCESSOS->show();
    if (antes) antes->clear();
    // The filter reads LBLPRC, so the new code has to be in the label first; otherwise the list
    // would hold the previous procedure's processes.
    services::CARREGAR_COMBO_DOC_FILTRO(*CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
}

long long ArvoreDocumentacao::processoDaLista(const QString& processo) const
{
    if (LBLPRC->text().isEmpty()) return 0;
    return services::BUSCAR_PSE_POR_SELECAO(processo, LBLPRC->text());
}

void ArvoreDocumentacao::carregarTopicos() const
{
    services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_TOPICO, "meridano_doc_ast_topico", "NOME_TOPICO", "AST", *LBLAST);
}

void ArvoreDocumentacao::carregarProcedimentos() const
{
    services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_PROCEDIMENTO, "meridano_doc_ast_procedimento", "NOME_PROCEDIMENTO",
                                        "TOP", *LBLTOP);
}

}  // namespace desk
