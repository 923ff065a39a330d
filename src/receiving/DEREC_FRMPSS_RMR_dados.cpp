// The display of a protocol or sending on the receipt protocol screen: its data, parties and
// goods return, its items with their marks, its sending history and entry-invoice items, the
// destination, department and sector of a new sending, the release permission, and the choices
// of each step.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "exibicao_rmr.h"
#include "itens_rmr.h"

#include "services/combos.h"
#include "services/grades.h"
#include "services/interno.h"
#include "services/protocolo_rmr.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// The colours hold red in the lowest byte and blue in the highest, the reverse of the usual
// notation: 0xFFFFC0 has C0, that is 192, as red and FF as green and blue.
constexpr long long GRID_SEL_DESLIGADA = 0xFFFFC0;  // 192, 255, 255
constexpr long long VERDE = 0xFF00;                 // 0, 255, 0
constexpr long long VERMELHO_CLARO = 0xC0C0FF;      // 255, 192, 192
// Used both as the mark in the item grid's first column and as the positive verdict on an item
// sector, so a change here affects the two.
const QString SIM = QStringLiteral("SIM");

// A text that gives no number, such as an empty label, counts as 0 and raises no error.
long long numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The protocol shown

void DEREC_FRMPSS_RMR::MOSTRAR_DADOS()
{
    trap("Y-200-00012", "MOSTRAR_DADOS", [this] {
        // Leaves before the clearing, so without a protocol number the screen stays as it is.
        if (LBLRMR->text().isEmpty()) return;
        // nothing of the protocol shown before stays
        for (const QString& controle : controlesDadosRmr()) definirLegenda(controle, {});
        const bool envio = LBLMSELECAO->text() == QLatin1String("ENVIO");
        // The numbers are read from their labels after the clearing above, so controlesDadosRmr
        // must not name LBLRMR or LBLnENVIO; an emptied label would be looked up as 0. The last
        // argument is true just for a sending that is being received after a refusal.
        mostrarDadosRmr(LER_DADOS_RMR(numero(LBLRMR->text()), numero(LBLnENVIO->text()), envio,
                                      envio && plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_RECEBER_RECUSADO));
        MOSTRAR_DADOS_EMITDEST();
        // Taken after the display has run, so that the type tested is the one now on the screen.
        const QString tipo = LBLIDtRMR->text();
        if (umDe(plataforma::Codigo::lido(tipo), {IDtRMR_COMPRA, IDtRMR_AQUISICAO}))
            LBLTE->setText(QString::number(services::BUSCAR_TIPO_COMPRA_RMR(numero(LBLRMR->text()))));
        else if (plataforma::Codigo::lido(tipo) == IDtRMR_DEVOLUCAO_MERCADORIA) MOSTRAR_DEVMERC();
    });
}

void DEREC_FRMPSS_RMR::MOSTRAR_DADOS_EMITDEST()
{
    trap("D-0157-00014", "MOSTRAR_DADOS_EMITDEST", [this] { mostrarEmitenteDestinatario(TIPO_CADASTRO_RS); });
}

void DEREC_FRMPSS_RMR::MOSTRAR_DEVMERC()
{
    trap("E020050", "MOSTRAR_DEVMERC", [this] { mostrarDevMerc(); });
}

// ---------------------------------------------------------------------------------------------
// Items with their marks

void DEREC_FRMPSS_RMR::AJUSTAR_GRIDRELRMR()
{
    trap("D-0144-00028", "AJUSTAR_GRIDRELRMR", [this] {
        // Counters and kept items go back to nothing before the columns are laid out. The layout
        // depends on the protocol's type, so LBLIDtRMR has to be filled by then.
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        itensMostrados.clear();
        ajustarItensRmr(*GRIDRELDADOS, LBLIDtRMR->text());
    });
}

// Writes the rows of the item grid, keeping the items shown; the message, naming its cause,
// when there is none.
void DEREC_FRMPSS_RMR::preencherItens(const FiltroItensRmr& filtro)
{
    // The rows read stay in itensMostrados as well as in the grid. When there are none the grid
    // keeps its bare layout and QTDE_REGISTROS stays at the 0 the caller set.
    itensMostrados = LISTAR_ITENS_RMR(filtro);
    if (itensMostrados.empty()) {
        mensagem(MENSAGEM_SEM_ITENS_RMR(filtro));
        return;
    }
    preencherGuardando(*GRIDRELDADOS, itensMostrados, QTDE_REGISTROS);
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRELRMR()
{
    trap("D-0144-00029", "CARREGAR_GRIDRELRMR", [this] {
        // Done before the test for a protocol, so that an empty number still clears the rows of
        // the one shown before.
        AJUSTAR_GRIDRELRMR();
        if (LBLRMR->text().isEmpty()) return;
        QTDE_REGISTROS = 0;
        FiltroItensRmr f;
        f.PSE = LBLPSE->text();
        f.PRC = LBLPRC->text();
        f.IDtRMR = LBLIDtRMR->text();
        f.RMR = LBLRMR->text();
        f.nENVIO = LBLnENVIO->text();
        f.dPSS = LBLdPSS->text();
        f.cSetor = LBLcSetor->text();
        f.nomeSetor = CMBNOME_SETOR->text();
        f.partNumber = TXTPARTNUMBER->text();
        preencherItens(f);
        if (LBLMSELECAO->text() == QLatin1String("RMR")) colorirItens();
        LBLQTDEITENS->setText(QString::number(QTDE_REGISTROS));
        // The selected count starts equal to the total; contarMarcados replaces it at the first
        // click on a row.
        LBLQTDEITENS_SEL->setText(LBLQTDEITENS->text());
    });
}

// Paints the rows by their mark, if colouring is switched on. The background of LBLGRIDSEL is the
// switch itself: green means on, and no other variable holds that state.
void DEREC_FRMPSS_RMR::colorirItens()
{
    if (LBLGRIDSEL->BackColor() != VERDE) return;
    Grade& g = *GRIDRELDADOS;
    // A cell can be painted only as the current one, so the loops move the grid's position; it is
    // kept here and put back at the end, or the user's place would be lost.
    const int linha = g.Row(), coluna = g.Col();
    // a marked row green, an unmarked one light red; a sending number keeps its colour
    for (const auto& [marca, cor] : {std::pair{SIM, VERDE}, std::pair{QString(), VERMELHO_CLARO}})
        for (const int l : services::grade::linhasMarcadas(g, 0, marca, g.FixedRows()))
            for (int c = 0; c < g.Cols(); ++c) {
                // Each pass takes the rows whose first column equals the mark exactly, SIM in the
                // first and empty in the second. With SIM, empty and 3 in three rows, the first
                // turns green, the second light red and the third is left alone.
                g.setRow(l);
                g.setCol(c);
                g.setCellBackColor(cor);
            }
    g.setRow(linha);
    g.setCol(coluna);
}

void DEREC_FRMPSS_RMR::contarMarcados()
{
    // Counts from the first row below the heading, reading the grid itself, so the number is right
    // whichever way the marks were set.
    const auto marcados = services::grade::linhasMarcadas(*GRIDRELDADOS, 0, SIM, GRIDRELDADOS->FixedRows());
    LBLQTDEITENS_SEL->setText(QString::number(marcados.size()));
}

void DEREC_FRMPSS_RMR::GRIDRELDADOS_Click()
{
    trap("D-0144-00013", "GRIDRELDADOS_Click", [this] {
        // a click on the header row marks nothing
        const int linha = GRIDRELDADOS->MouseRow();
        // The upper limit covers a click that falls on no row of the grid.
        if (linha < GRIDRELDADOS->FixedRows() || linha >= GRIDRELDADOS->Rows()) return;
        // The mark is changed first, because both the count and the colours are read from the
        // first column.
        services::grade::alternarMarca(*GRIDRELDADOS, linha, 0, SIM);
        contarMarcados();
        colorirItens();
    });
}

void DEREC_FRMPSS_RMR::BTDESMARCAR_Click()
{
    trap("D-0144-00031", "BTDESMARCAR_Click", [this] {
        // The button's caption is its state: it names what the next click will do, and the click
        // then turns it round.
        const bool marcar = BTDESMARCAR->text() == QLatin1String("Marcar Todos");
        const int primeira = GRIDRELDADOS->FixedRows();
        // One value is written for each row below the heading: with 11 rows and 1 fixed, 10 values
        // from row 1 on. The lower limit of 0 keeps the list's size from going negative when the
        // grid has fewer rows than its heading.
        services::grade::escreverPrimeiraColuna(*GRIDRELDADOS, primeira,
                                                QStringList(std::max(0, GRIDRELDADOS->Rows() - primeira),
                                                            marcar ? SIM : QString()));
        BTDESMARCAR->setText(marcar ? QStringLiteral("Desmarcar Todos") : QStringLiteral("Marcar Todos"));
        LBLQTDEITENS_SEL->setText(marcar ? LBLQTDEITENS->text() : QStringLiteral("0"));
        colorirItens();
    });
}

void DEREC_FRMPSS_RMR::LBLGRIDSEL_Click()
{
    trap("D-0144-00015", "LBLGRIDSEL_Click", [this] {
        // the rows take their colours at the next click, mark or load
        LBLGRIDSEL->setBackColor(LBLGRIDSEL->BackColor() == GRID_SEL_DESLIGADA ? VERDE : GRID_SEL_DESLIGADA);
    });
}

// ---------------------------------------------------------------------------------------------
// Sending history and entry-invoice items

void DEREC_FRMPSS_RMR::AJUSTAR_GRIDRMR_POSICAO()
{
    // The counters are shared by the screen's grids, so laying out the history sets them to 0 too;
    // the labels keep the number already written.
    trap("D479031", "AJUSTAR_GRIDRMR_POSICAO", [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        ajustarEnviosRmr(*GRIDPOSICAO, false);
    });
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRMR_POSICAO()
{
    trap("D479031", "CARREGAR_GRIDRMR_POSICAO ", [this] {
        AJUSTAR_GRIDRMR_POSICAO();
        // The last argument has to match the one given to ajustarEnviosRmr in the layout, so that
        // the rows written agree with the columns.
        carregarEnviosRmr(*GRIDPOSICAO, LBLRMR->text(), false);
    });
}

void DEREC_FRMPSS_RMR::AJUSTAR_GRIDLFPEDIDO()
{
    // The invoice's items use the same grid as the protocol's items and replace their columns.
    trap("D-0144-00081", "AJUSTAR_GRIDLFPEDIDO", [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        ajustarItensNotaEntrada(*GRIDRELDADOS);
    });
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDLFPEDIDO()
{
    // no trap of its own: its caller's reports a failure
    AJUSTAR_GRIDLFPEDIDO();
    carregarItensNotaEntrada(*GRIDRELDADOS, QTDE_REGISTROS);
}

// ---------------------------------------------------------------------------------------------
// Destination, department and sector of a new sending; release permission

bool DEREC_FRMPSS_RMR::concluiPasso() const
{
    // a send option written as its number alone, or the receipt of a refused sending
    const QString pse = LBLPSE->text();
    // For a send option the number must also turn back into the very same text: 7 passes, while 07
    // gives 7 and fails, as does a number with anything after it. The receipt of a refused sending
    // needs no such match.
    const bool envio =
        umDe(plataforma::Processo::lido(pse), {PSE_RMR_ENVIAR_LABORATORIO, PSE_RMR_ENVIAR_ESTOQUE, PSE_RMR_ENVIAR_CTRLQ,
                                               PSE_RMR_ENVIAR_CTRLP, PSE_RMR_ENVIAR_FERRAMENTARIA});
    return (envio && QString::number(numero(pse)) == pse) ||
           plataforma::Processo::lido(pse) == PSE_RMR_RECEBER_RECUSADO;
}

// Shows the button or leaves it alone; it does not hide it. A choice that rules the conclusion out
// has to hide it itself, as VERIFICAR_RMR and CMBPOSICAO_LDP_Click do.
void DEREC_FRMPSS_RMR::oferecerConcluir()
{
    if (concluiPasso()) BtConcluir->show();
}

// A destination decides how much of the department and sector is still open, depending on the send
// option in LBLPSE. What was chosen for the former destination is emptied first, then the new code
// is stored, and then the branch fills in or offers the rest. An option with no branch leaves both
// for the user.
void DEREC_FRMPSS_RMR::CMBDESTINO_PSS_Click()
{
    trap("D-0144-00040", "CMBDESTINO_PSS_Click", [this] {
        if (CMBDESTINO_PSS->text().isEmpty()) return;
        CMBNOME_DEPTO->setEnabled(true);
        CMBNOME_SETOR->setEnabled(true);
        CMBNOME_DEPTO->setTextValue({});
        LBLcDepto->clear();
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
        // Stored before the branches, because the department list is filtered by this label and
        // two branches compare it.
        LBLdPSS->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBDESTINO_PSS, "ztr_protocolo_destino", "DESTINO_PSS", "dPSS")));
        const auto departamentos = [this] {
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_DEPTO, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO",
                                                   "dPSS", *LBLdPSS);
        };
        // Goes from the code to the name, then runs the department's own click step, which
        // prepares the sectors as if the user had picked it.
        const auto departamento = [this](Codigo codigo) {
            LBLcDepto->setText(codigo.texto());
            CMBNOME_DEPTO->setTextValue(
                core::BUSCAR_TEXTO_POR_CODIGO(LBLcDepto, "sis_rs_empresa_diretoria_depto", "cDepto", "NOME_DEPTO"));
            CMBNOME_DEPTO_Click();
        };
        const QString pse = LBLPSE->text();
        if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_LABORATORIO) {
            // The user may choose among the destination's departments; one is filled in beforehand
            // just when the destination is the laboratory.
            departamentos();
            if (plataforma::Codigo::lido(LBLdPSS->text()) == DPSS_LABORATORIO) departamento(CDEPTO_LABORATORIO);
        } else if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_ESTOQUE) {
            departamento(CDEPTO_ESTOQUE);
            // The sector is set after the department, since the department's step also works on
            // the sector list and could undo it.
            CMBNOME_SETOR->setTextValue("ESTOQUE");
            LBLcSetor->setText(CSETOR_ESTOQUE.texto());
        } else if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_CTRLQ) {
            // With another destination nothing is filled in, and department and sector stay empty.
            if (plataforma::Codigo::lido(LBLdPSS->text()) == DPSS_CTRLQ) {
                departamento(CDEPTO_CTRLQ);
                LBLcSetor->setText(CSETOR_CTRLQ.texto());
                CMBNOME_SETOR->setTextValue(core::BUSCAR_TEXTO_POR_CODIGO(
                    LBLcSetor, "sis_rs_empresa_diretoria_depto_setor", "cSetor", "NOME_SETOR"));
            }
        } else if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_CTRLP) {
            departamentos();
            // The department is fixed for this option, so its list is locked; the click step gets
            // the code label and sets up the sectors.
            CMBNOME_DEPTO->setEnabled(false);
            CMBNOME_DEPTO->setTextValue(QStringLiteral("CTRL PRODUÇÃO"));
            CMBNOME_DEPTO_Click();
        }
        // Whatever the branches did, the sector stays open to choice.
        CMBNOME_SETOR->setEnabled(true);
        oferecerConcluir();
    });
}

void DEREC_FRMPSS_RMR::CMBNOME_DEPTO_Click()
{
    trap("D-0144-00040", "CMBNOME_DEPTO_Click", [this] {
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
    });
}

void DEREC_FRMPSS_RMR::CMBNOME_SETOR_Click()
{
    trap("D-0144-00040", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->text().isEmpty()) return;
        // The code is stored before the items are loaded, because CARREGAR_GRIDRELRMR filters by
        // both the code and the name of the sector.
        LBLcSetor->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBNOME_SETOR, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor")));
        // The last condition recognises the process by its full text in the list, so a change of
        // that wording has to be made here as well. In the other cases the items are left as they
        // are.
        if (umDe(plataforma::Processo::lido(LBLPSE->text()), {PSE_RMR_ENVIAR_LABORATORIO, PSE_RMR_ENVIAR_CTRLP}) ||
            CMBSEL->text() == QLatin1String("CP01-CTRLP LIBERAR MATERIAL P/REPARO")) {
            CARREGAR_GRIDRELRMR();
            oferecerConcluir();
            TABGERAL->setTab(2);
        }
        // Sets the button's state along with its caption, so that its next click takes the marks
        // off.
        BTDESMARCAR->setText("Desmarcar Todos");
        BTDESMARCAR->show();
    });
}

// Finds the sector a protocol goes to. For some types it is fixed by the type; for the rest it
// comes from the pending items, and the user chooses when they give no clear answer.
void DEREC_FRMPSS_RMR::VERIFICAR_RMR()
{
    trap("D-0144-00442", "VERIFICAR_RMR", [this] {
        const QString tipo = LBLIDtRMR->text();
        const QString pse = LBLPSE->text();
        if (umDe(plataforma::Codigo::lido(tipo), {IDtRMR_GARANTIA, IDtRMR_COMPRA})) {
            CMBNOME_SETOR->setTextValue(QStringLiteral("CTRL QUALIDADE"));
            CMBNOME_SETOR->setEnabled(false);
            oferecerConcluir();
            return;
        }
        if (plataforma::Codigo::lido(tipo) == IDtRMR_AQUISICAO) {
            // An acquisition has its sector fixed just when it goes to stock; otherwise the sector
            // stays as it was.
            if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_ESTOQUE) {
                CMBNOME_SETOR->setTextValue(QStringLiteral("ESTOQUE"));
                CMBNOME_SETOR->setEnabled(false);
            }
            oferecerConcluir();
            return;
        }
        // each check starts afresh: a protocol without a pending item has no sector
        SETOR_RMR.clear();
        SETOR_CONFERE.clear();
        LBLcSetor->clear();
        // Which items count as pending follows from the send option and the protocol type
        // together.
        const SetorItens setor = VERIFICAR_SETOR_ITENS_RMR(numero(LBLRMR->text()), STATUS_ITEM_DO_ENVIO(pse, tipo));
        SETOR_CONFERE = setor.veredito;
        if (SETOR_CONFERE != SIM) {
            LBLcSetor->clear();
            // Hidden as well as not offered, because an earlier choice may already have shown it.
            BtConcluir->hide();
            CMBNOME_SETOR->setEnabled(true);
            return;
        }
        LBLcSetor->setText(setor.cSetor);
        // For this destination the code found is kept, but the sector's name is not filled in and
        // no items are loaded.
        if (plataforma::Codigo::lido(LBLdPSS->text()) == DPSS_CTRLP) return;
        CMBNOME_SETOR->setTextValue(
            core::BUSCAR_TEXTO_POR_CODIGO(LBLcSetor, "sis_rs_empresa_diretoria_depto_setor", "cSetor", "NOME_SETOR"));
        CMBNOME_SETOR_Click();
        // A code with no name in the table leaves the list empty; the click step then returned at
        // once, and the list stays open so the user can pick a sector.
        CMBNOME_SETOR->setEnabled(CMBNOME_SETOR->text().isEmpty());
    });
}

// Answers through G_VER just as CONSISTE does and empties it on entry. The caller therefore has to
// look at the result of one check before running the other, or a refusal would be lost.
void DEREC_FRMPSS_RMR::CONSISTE_ACESSO()
{
    trap("D-0144-00043", "CONSISTE_ACESSO", [this] {
        G_VER.clear();
        QString setor = LBLcSetor->text();
        const QString recusa = VERIFICAR_ACESSO_LIBERACAO_RMR(core::SESSAO().cus(), CMBNOME_SETOR->text(), setor);
        // Written back before the refusal is tested, so a sector changed by the check reaches the
        // label even when access is denied.
        LBLcSetor->setText(setor);
        if (recusa.isEmpty()) return;
        mensagem(recusa);
        G_VER = QStringLiteral("VER");
    });
}

// ---------------------------------------------------------------------------------------------
// Choices of a step

void DEREC_FRMPSS_RMR::LBLMFILTROPNCLIENTE_Click()
{
    trap("D-0144-00053", "LBLMFILTROPNCLIENTE_Click", [this] {
        // Emptied before loading, as the loader reads the filter from this box.
        TXTPARTNUMBER->clear();
        CARREGAR_GRIDRELRMR();
    });
}

void DEREC_FRMPSS_RMR::TXTPARTNUMBER_KeyPress(int& KeyAscii)
{
    trap("D-0144-00053", "TXTPARTNUMBER_KeyPress", [&] {
        // 13 is the Enter key, which loads the items with the filter. Comma and point are dropped
        // by setting the code to 0.
        if (KeyAscii == 13) CARREGAR_GRIDRELRMR();
        else if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR::CMBRECUSA_Click()
{
    trap("Y-200-00207", "CMBRECUSA_Click", [this] {
        if (CMBRECUSA->text().isEmpty()) return;
        LBLsRNCP->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBRECUSA, "ztr_protocolo_motivo_recusa", "RECUSA", "sRNCP")));
        // The refusal is offered once a reason has been picked and its code stored.
        BTRECUSAR->show();
    });
}

void DEREC_FRMPSS_RMR::CMBPOSICAO_PSS_RNCP_Click()
{
    trap("D-0144-00054", "CMBPOSICAO_PSS_RNCP_Click", [this] {
        if (CMBPOSICAO_PSS_RNCP->text().isEmpty()) return;
        LBLSIT_RNCP->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBPOSICAO_PSS_RNCP, "ztr_protocolo_posicao_rnc", "POSICAO_PSS_RNCP", "SIT_RNCP")));
        oferecerConcluir();
    });
}

void DEREC_FRMPSS_RMR::CMBPOSICAO_LDP_Click()
{
    trap("Y-200-00207", "CMBPOSICAO_LDP_Click", [this] {
        if (CMBPOSICAO_LDP->text().isEmpty()) return;
        // From here on the step ends by releasing or refusing the material, so the general
        // conclusion is withdrawn.
        BtConcluir->hide();
        LBLSIT_LDP->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBPOSICAO_LDP, "ztr_protocolo_destino_posicao", "POSICAO_LDP", "SIT_LDP")));
        // The refusal page is put away first, so that a change from nonconforming to released does
        // not leave it open.
        TABGERAL->setTabVisible(5, false);
        FRARECUSA->hide();
        FRARECUSA_RECEBE->hide();
        if (plataforma::Codigo::lido(LBLSIT_LDP->text()) == SIT_LDP_LIBERADO) {
            BTLIBERAR->show();
        } else if (plataforma::Codigo::lido(LBLSIT_LDP->text()) == SIT_LDP_NAO_CONFORME) {
            mostrarAba(TABGERAL, 5, {FRARECUSA});
            // Stamp and reasons are prepared afresh each time nonconforming is chosen;
            // CMBRECUSA_Click then shows the button that refuses.
            LBLFC_DT_HR_RNCP->setText(carimbo());
            services::CARREGAR_COMBO_TABELA(*CMBRECUSA, "ztr_protocolo_motivo_recusa", "RECUSA");
            TABGERAL->setTab(5);
        }
    });
}

void DEREC_FRMPSS_RMR::CMBTIPO_ENTREGA_Click()
{
    trap("D-0144-00084", "CMBTIPO_ENTREGA_Click", [this] {
        if (CMBTIPO_ENTREGA->text().isEmpty()) return;
        LBLIDtENTREGA->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBTIPO_ENTREGA, "ztr_protocolo_envio_tipoentrega", "TIPO_ENTREGA", "IDtENTREGA")));
        // For a goods return the delivery type is enough to offer the conclusion; other types wait
        // for the choice of sector or position.
        if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA) oferecerConcluir();
    });
}

void DEREC_FRMPSS_RMR::CMBTIPO_ENVIO_Click()
{
    trap("D-0144-00084", "CMBTIPO_ENVIO_Click", [this] {
        if (CMBTIPO_ENVIO->text().isEmpty()) return;
        // Just stores the code, which CONSISTE later requires for a sending.
        LBLIDtENVIO->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_ENVIO, "ztr_protocolo_envio", "TIPO_ENVIO", "IDtENVIO")));
    });
}

}  // namespace receiving
