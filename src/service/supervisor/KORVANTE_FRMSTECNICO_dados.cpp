// The supervisor desk's order: the checks of a pick and of a decision, the decision rule, the
// order's load, the work-queue list and its click, the number box and the action choice.

#include "KORVANTE_FRMSTECNICO.h"

#include "service/orders/busca_os.h"
#include "service/comum/carga_controles.h"
#include "service/comum/linhas_grade.h"
#include "service/codigos.h"
#include "mesa_supervisor.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portao_os.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString TITULO_MERIDANO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Checks and decision

void KORVANTE_FRMSTECNICO::CONSISTE()
{
    // G_VER carries the result: empty on return means the check passed, "VER" means it was
    // refused, which is what gravar tests. The screen state picks the work: "SEL" resolves the
    // typed number to an order, "CONCLUIR" and "CONCLUIR_OSI" check the decision, and in other
    // states nothing is checked and G_VER stays empty.
    trap("K-0087-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (estadoEh("SEL")) {
            DecisaoMesa& d = estado_.decisao;
            // The earlier pick is dropped and the labels repainted before the lookup, so a lookup
            // that does not complete leaves no old order number on the screen.
            d.NR_OS.clear();
            mostrarEstado();
            // a serial comes from the letters box
            const QString busca = estado_.BUSCA;
            QString numero = busca == QStringLiteral("NUMERO DE SERIE") ? TXTLETRAS->text() : TXTNUMERO->text();
            // A queue code that does not parse goes to the validation as 0.
            const auto pse = plataforma::regras::inteiro(fila()).value_or(0);
            d.NR_OS = QString::number(services::VALIDAR_OS_PROCESSO(pse, busca, numero));
            mostrarEstado();
            // G_VER was emptied at the top, so "VER" here comes from the validation; the
            // position's status is then not read.
            if (G_VER == QLatin1String("VER")) return;
            // Without a status for the order, decisao.SPS keeps the value it had.
            if (const auto sps = STATUS_POSICAO_OS(plataforma::regras::inteiro(d.NR_OS).value_or(0))) {
                d.SPS.ler(*sps);
                mostrarEstado();
            }
            return;
        }
        // From here on the decision is checked step by step. The first refusal sets "VER", puts
        // the focus on the control to correct and returns, so the user gets one message at a time.
        if (!estadoEh("CONCLUIR") && !estadoEh("CONCLUIR_OSI")) return;
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBACAO, QStringLiteral("Ação a Ser Tomada"))) {
            SetFocus(CMBACAO);
            G_VER = QStringLiteral("VER");
            return;
        }
        // The action's process, its STS and its code decide how much more is asked: NADA passes at
        // once, DEVOLUCAO asks just for the return status, and any other answer goes on to the
        // master order's status and the technical evaluation.
        const ExigenciaDecisao exige =
            EXIGENCIA_DA_DECISAO(estado_.PROCESSOSTEC, estado_.STS, estado_.decisao.CODSTEC);
        if (exige == ExigenciaDecisao::NADA) return;
        if (exige == ExigenciaDecisao::DEVOLUCAO) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBSITITEMSEL,
                                                    QStringLiteral("Status da Devolução do Material"))) {
                SetFocus(CMBSITITEMSEL);
                G_VER = QStringLiteral("VER");
            }
            return;
        }
        // A value here means the master order's status blocks the action, and its text is appended
        // to the message. The focus returns to the action, because the way out on this screen is
        // to choose another one.
        if (const auto status = MESTRE_FORA_DE_SITUACAO(plataforma::regras::inteiro(estado_.decisao.NR_OS).value_or(0))) {
            mensagem(
                QStringLiteral("ESTA ORDEM DE SERVIÇO MASTER NÃO PODE SER TOMADA ESTA AÇÃO ,DEVIDO AO SEUS STATUS "
                               ",POR FAVOR ESTORNE A POSIÇÃO DA OSMASTER ,OU TOME OUTRA AÇÃO -STATUS DA OSMASTER ") +
                    *status,
                INFORMACAO, TITULO_MERIDANO);
            SetFocus(CMBACAO);
            G_VER = QStringLiteral("VER");
            return;
        }
        if (CMBAVALIACAOTECNICA->text().isEmpty()) {
            mensagem(QStringLiteral("FAVOR INFORMAR A AVALIAÇÃO TECNICA"), INFORMACAO, TITULO_MERIDANO);
            SetFocus(CMBAVALIACAOTECNICA);
            G_VER = QStringLiteral("VER");
        }
    });
}

void KORVANTE_FRMSTECNICO::ATUALIZAR_STATUS_MERIDANO()
{
    // Works in place on estado_: the screen's choices are copied in first, so the rule sees what
    // is chosen now, and its result is painted back. The caller sets estado_.acao beforehand, and
    // keeps its own copy of the state if it may have to undo the rule, as gravar does.
    trap("K-0087-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // the rule runs in the state's word (the save's, or "INCLUIR_RMA" for the RMA's record)
        tomarEscolhas();
        ATUALIZAR_STATUS_DA_MESA(estado_);
        mostrarEstado();
        // mostrarEstado paints labels, not this box. Without this line a return status set by the
        // rule would be lost, since the next tomarEscolhas reads SIT_ITEM back from the box.
        CMBSITITEMSEL->setTextValue(estado_.decisao.SIT_ITEM);
    });
}

// ---------------------------------------------------------------------------------------------
// The order's load

void KORVANTE_FRMSTECNICO::MOSTRAR_DADOS()
{
    // One read of the order feeds the whole screen. The controls are filled from the record, what
    // is left of the previous decision is cleared, TOMAR_OS carries the record into estado_, and
    // the grids and the CTRLEPF history follow, since they need the order number held there.
    trap("K-0087-00012", "MOSTRAR_DADOS", [this] {
        if (estado_.decisao.NR_OS.isEmpty()) return;
        const std::optional<OsMesa> lido = LER_OS_MESA(plataforma::regras::inteiro(estado_.decisao.NR_OS).value_or(0));
        // The refusal comes before any control is written, so this method does not mix a missing
        // order with the one already shown.
        if (!lido) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        const OsMesa& os = *lido;
        // The table ties a field of the record to its control. Fields whose text depends on a code
        // being present are settled further down, after this call, and must stay after it.
        carga::encher(os, {
                              {&OsMesa::RMR, LBLRMR},
                              {&OsMesa::NR_NFE, LBLNR_NFE},
                              {&OsMesa::DT_NFE, LBLDT_NFE},
                              {&OsMesa::CODPROD, LBLCODPROD},
                              {&OsMesa::CODIGO, LBLCODIGO},
                              {&OsMesa::NOME_PRODUTO, LBLNOMEPRODUTO},
                              {&OsMesa::PARTN, LBLPARTN},
                              {&OsMesa::EQP, LBLTIPOEQUIPA},
                              {&OsMesa::PN_CLIENTE, LBLPN_CLIENTE},
                              {&OsMesa::CTRL_INTERNO, LBLCTRLINTERNO},
                              {&OsMesa::SERIE_PECA, LBLSERIE},
                              {&OsMesa::SERIAL_CLIENTE, LBLSERIAL_CLIENTE},
                              {&OsMesa::SIT_ITEM, LBLSITITEM},
                              {&OsMesa::IDtRS, LBLIDtRS},
                              {&OsMesa::CRS, LBLCRS},
                              {&OsMesa::CMZ, LBLCMZ},
                              {&OsMesa::RAZAO_SOCIAL, LBLCLIENTE},
                              {&OsMesa::DT_EM, LBLDATAENTRADA},
                              {&OsMesa::HR_EM, LBLHORAENTRADA},
                              {&OsMesa::USUARIO_OS, LBLFUNCIONARIO_RCBTO},
                              {&OsMesa::NRFE, LBLNRFENTRADA},
                              {&OsMesa::OBS_DEFAPRESENTADO, LBLDEFEITO_ENCONTRADO},
                              {&OsMesa::OBS_CONCLUIR, LBLOBS_CONCLUIR},
                              {&OsMesa::NDF, LBLNDF},
                              {&OsMesa::OSVDA, LBLNRPEDIDO, "0"},
                              {&OsMesa::ZUZIV, LBLCOBRA, "N"},
                              {&OsMesa::PN_DIVERGE, LBLPNCORRETO},
                              {&OsMesa::NOME_TECNICO_LAUDO, LBLTECNICO},
                              {&OsMesa::OBSERVACAO, TXTLAUDO},
                          });
        // nothing of a decision started on the previous order stays: its action, codes, guidance,
        // next status, return status (list and all), evaluation, remarks and external-repair kind
        // (the codes in the state, TOMAR_OS)
        LBLMSG->clear();
        // tomarEscolhas reads these boxes at save, so text left in them would be recorded against
        // the new order.
        for (CaixaTexto* t : {TXTOBSERVSUPERVISOR, TXTOBS_ENVIOSTEC}) t->clear();
        CMBACAO->setListIndex(-1);
        CMBACAO->setTextValue(QString());
        CMBAVALIACAOTECNICA->setListIndex(-1);
        CMBAVALIACAOTECNICA->setTextValue(QString());
        // The return status starts empty and hidden. CMBACAO_Click fills and shows it again for an
        // action that returns the material, and gravar blanks it while it is hidden.
        CMBSITITEMSEL->Clear();
        CMBSITITEMSEL->setTextValue(QString());
        CMBSITITEMSEL->setVisible(false);
        LBLMSITITEMSEL->setVisible(false);
        // Blanks the code and name the table above has just written, so it has to run after it.
        if (!os.CODPROD) {
            LBLCODIGO->clear();
            LBLNOMEPRODUTO->clear();
        }
        carga::encherCodigoETexto(os.cSetor, LBLcSetor, os.NOME_SETOR, LBLSETOR);
        carga::encherCodigoETexto(os.CCSP, LBLCCSP, os.NOME_CCSP, LBLNOMECCSP);
        // The service account belongs to the CCSP code: without that code no account name is
        // shown.
        if (!os.CCSP) LBLCONTASERVICO->clear();
        else carga::encher(LBLCONTASERVICO, os.NOME_SERVICO);
        carga::encherCodigoETexto(os.CF_TEC, LBLCODTEC, os.NOME_TECNICO, LBLNOMETECNICO);
        carga::encherCodigoETexto(os.S_PROD, LBLSPROD, os.SITPROD, LBLSTATUS_PRODUTO);
        carga::encherCodigoETexto(os.SIT_OS, LBLSITOS, os.SITOS, LBLSTATUSOS);
        carga::encherCodigoETexto(os.SPS, LBLSPS, os.STATUS_MERIDANO, LBLSTATUS_MERIDANO);
        LBLTDA->setText(os.TDA);
        if (!os.STS) LBLNOME_STS->clear();
        else carga::encher(LBLNOME_STS, os.NOME_STS);
        carga::encherCodigoETexto(os.CTR, LBLCTR, os.NOME_CTR, LBLSOLUCAO);
        // TOMAR_OS must run before mostrarEstado, which rewrites LBLSITOS, LBLSPS and LBLCCSP from
        // estado_. In the other order the previous order's codes would be painted over the ones
        // written just above.
        TOMAR_OS(estado_, os);
        mostrarEstado();
        const long long nrOs = plataforma::regras::inteiro(estado_.decisao.NR_OS).value_or(0);
        LBLOSSC->setText(estado_.decisao.NR_OS);
        CMBSEMCONSERTO->setTextValue(os.DETALHE);
        LBLDATALAUDO->setText(os.DATA_LAUDO);
        // the report's marks, shown only
        Marcador* marcas[4] = {CHK1, CHK2, CHK3, CHK4};
        for (int i = 0; i < 4; ++i) marcas[i]->setValue(os.CHK[i]);

        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, nrOs);
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, nrOs);

        // LBLSITITEM has to be filled by now, as the mark is set on it. The one answer shows or
        // hides the correct part number together with its caption.
        const bool divergente = carga::marcarSituacaoItem(LBLSITITEM, corSituacaoItem_);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // the days since the entry; an ended order (999) without an entry date counts from today
        const auto dias = os.DIAS_DESDE_ENTRADA;
        // With 12 days since entry the label shows "12". Without an entry date it shows "0" when
        // SPS is 999 and stays blank for any other status. SPS is read from estado_, so this needs
        // TOMAR_OS done.
        LBLDIAS->setText(dias                                   ? QString::number(*dias)
                         : estado_.decisao.SPS == SPS_ENCERRADO ? QStringLiteral("0")
                                                                : QString());
        // The global has no blank: an order without an entry date counts as 0 days here, even
        // where the label is empty.
        G_DIAS_DECORRIDOS = dias.value_or(0);

        // Comes after TOMAR_OS, so that the history is looked up and stored for the order now in
        // estado_.
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void KORVANTE_FRMSTECNICO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("K-0087-00044", "MOSTRAR_DADOS_CTRLEPF", [this] {
        const auto historico = HISTORICO_CTRLEPF(plataforma::regras::inteiro(estado_.decisao.NR_OS).value_or(0));
        // An entry carries the name of the label it fills, and the control is looked up by that
        // name at run time. Renaming a label on the form therefore breaks this without a compile
        // error.
        for (const auto& [nome, texto] : historico) controleComo<Rotulo>(nome)->setText(texto);
        // The same entries go into estado_ before the repaint, because mostrarEstado writes labels
        // such as LBLNR_CTRLEPF from the state and would otherwise bring back older values.
        TOMAR_HISTORICO(estado_, historico);
        mostrarEstado();
    });
}

// ---------------------------------------------------------------------------------------------
// The work-queue list

void KORVANTE_FRMSTECNICO::CARREGAR_GRIDDADOS()
{
    // Collects the criteria from the controls, keeps the rows read in fila_ and draws them in the
    // grid. The two must stay in step, as GRIDDADOS_Click takes the order from fila_ by the grid's
    // row and not from the cell text.
    trap("K-0087-00851", "CARREGAR_GRIDDADOS", [this] {
        services::AJUSTAR_GRADE_OS_PENDENCIA(*GRIDDADOS);
        G_QTDE_LINHAS = 0;
        FiltroFila f;
        f.PSE = fila();
        // the criteria as the branch picker, the product panel and the sector lists leave them
        f.CRS = LBLCRS->text();
        f.NR_NFE = TXTNR_NFE->text();
        // An untouched mask or an empty box sets no date criterion. A typed date is turned from
        // day/month/year into year-month-day; one that does not exist, such as 31/02, becomes
        // "0000-00-00" and so still goes in as a criterion instead of being left out.
        if (MSKDT_NFE->text() != QLatin1String("__/__/____") && !MSKDT_NFE->text().isEmpty()) {
            const QDate d = QDate::fromString(MSKDT_NFE->text(), QStringLiteral("dd/MM/yyyy"));
            f.DT_NFE = d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("0000-00-00");
        }
        f.CODPROD = LBLCODPROD->text();
        f.cSetor = LBLcSetor->text();
        f.cDepto = LBLcDepto->text();
        f.ORDENAR = CMBORDENAR->text();
        fila_ = LER_FILA_MESA(f);
        // The grid is not rewritten here; the result tab is hidden instead, and fila_ is already
        // empty, so no row has an order behind it.
        if (fila_.empty()) {
            mensagem(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->setVisible(false);
            TABGERAL->setTabVisible(ABA_RESULTADO, false);
            return;
        }
        // Back to the caption row alone, so that a shorter list keeps no rows of the longer one
        // before it. The data starts at row 1.
        GRIDDADOS->setRows(1);
        linhas::escrever(*GRIDDADOS, 1, fila_);
        G_QTDE_LINHAS = static_cast<long long>(fila_.size());
        GRIDDADOS->setRow(1);
        GRIDDADOS->setEnabled(true);
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(G_QTDE_LINHAS));
        LBLITENSELECIONADOS->setVisible(true);
        // ATUALIZAR_PESQUISA may have hidden the tab, so it is made visible before it is selected.
        TABGERAL->setTabVisible(ABA_RESULTADO, true);
        TABGERAL->setTab(ABA_RESULTADO);
    });
}

void KORVANTE_FRMSTECNICO::GRIDDADOS_Click()
{
    trap("K-0087-00852", "GRIDDADOS_Click ", [this] {
        // A count of 1 is the caption row alone, that is, no order to pick.
        if (fila().isEmpty() || GRIDDADOS->Rows() <= 1) return;
        // the caption row holds no order
        if (GRIDDADOS->MouseRow() == 0) return;
        const LinhaFilaMesa* linha = linhas::daLinha(fila_, GRIDDADOS->Row());
        if (!linha || linha->NR_OS.isEmpty()) return;
        // Copied out because linha points into fila_, which a new search replaces.
        const QString numero = linha->NR_OS;
        estado_.decisao.NR_OS = numero;
        // A serial or internal-control search may be active. Forcing the order legend makes
        // CONSISTE read the number box and validate the value as an order number.
        estado_.BUSCA = QStringLiteral("ORDEM DE SERVIÇO");
        mostrarEstado();
        // In the "SEL" state CONSISTE clears decisao.NR_OS and takes the number from this box, so
        // the box must hold it before the pick starts.
        TXTNUMERO->setText(numero);
        // The typed number and the typed serial end in this same call, so a click goes through the
        // same check as an entry by hand.
        escolherRegistro([this] { CONSISTE(); });
    });
}

void KORVANTE_FRMSTECNICO::BTPESQUISAR_Click()
{
    trap("K-0087-00510", "BTPESQUISAR_Click", [this] { CARREGAR_GRIDDADOS(); });
}

// ---------------------------------------------------------------------------------------------
// The number box

void KORVANTE_FRMSTECNICO::escolherBusca(int modo)
{
    // The index is the mode the three option handlers pass, 0 to 2, and must stay in that range.
    // The legend is more than a caption: it is stored in BUSCA, where CONSISTE compares it with
    // "NUMERO DE SERIE" and hands it to the validation, so a changed text must change there and in
    // GRIDDADOS_Click too.
    static const struct {
        const char* legenda;
        long long cor;
    } MODOS[3] = {{"ORDEM DE SERVIÇO", 0xC0FFFF}, {"CONTROLE INTERNO", 0xC0FFC0}, {"NUMERO DE SERIE", 0xFFFFC0}};
    estado_.BUSCA = QString::fromUtf8(MODOS[modo].legenda);
    mostrarEstado();
    LBLMOSTRAOS->setBackColor(MODOS[modo].cor);
    // the serial is typed into the letters box, the other numbers into the number box
    const bool serie = modo == 2;
    TXTNUMERO->setVisible(!serie);
    TXTLETRAS->setVisible(serie);
    (serie ? TXTLETRAS : TXTNUMERO)->clear();
    // The order number takes the focus except in "INICIAR" and "ABERTURA", the serial except in
    // "INICIAR". The internal control leaves the focus where it is.
    if (modo == 0 && !estadoEh("INICIAR") && !estadoEh("ABERTURA")) SetFocus(TXTNUMERO);
    if (serie && !estadoEh("INICIAR")) SetFocus(TXTLETRAS);
}

void KORVANTE_FRMSTECNICO::OPTOS_Click()
{
    trap("K-0087-05022", "OPTOS_Click", [this] { escolherBusca(0); });
}

void KORVANTE_FRMSTECNICO::OPTCTRLI_Click()
{
    trap("K-0087-05021", "OPTCTRLI_Click", [this] { escolherBusca(1); });
}

void KORVANTE_FRMSTECNICO::OPTSERIE_Click()
{
    trap("K-0087-05020", "OPTSERIE_Click", [this] { escolherBusca(2); });
}

void KORVANTE_FRMSTECNICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0087-00520", "TXTNUMERO_KeyPress", [&] {
        // The option buttons decide, not BUSCA. Internal control is the fallback when neither of
        // the other two is set.
        const ModoNumero modo = OPTSERIE->Value() ? ModoNumero::SERIE
                                : OPTOS->Value()  ? ModoNumero::OS
                                                  : ModoNumero::CTRLI;
        // KeyAscii is a reference, so the filter can change or cancel the key before the box takes
        // it. Only Enter (13) goes on to the lookup.
        if (KeyAscii != 13) {
            FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, modo);
            return;
        }
        if (!NUMERO_INFORMADO(TXTNUMERO->text(), modo)) return;
        escolherRegistro([this] { CONSISTE(); });
    });
}

// ---------------------------------------------------------------------------------------------
// The action choice

void KORVANTE_FRMSTECNICO::CMBACAO_Click()
{
    // The action's text gives the catalogue codes, and the code then gives the effects on the
    // screen, so the codes must be settled before ESCOLHA_DA_ACAO is asked. An empty text changes
    // nothing.
    trap("K-0087-00217", "CMBACAO_Click", [this] {
        if (CMBACAO->text().isEmpty()) return;
        // Hidden first and shown again below only for a return, so a change from a return to
        // another action does not leave the box open.
        CMBSITITEMSEL->setVisible(false);
        LBLMSITITEMSEL->setVisible(false);
        // an action without a catalogue row carries no code of an earlier choice
        if (const auto a = BUSCAR_ACAO_STEC(CMBACAO->text())) {
            estado_.decisao.CODSTEC = a->STEC;
            estado_.PROCESSOSTEC = a->PROCESSO;
        } else {
            estado_.decisao.CODSTEC.clear();
            estado_.PROCESSOSTEC.clear();
        }
        mostrarEstado();
        const EscolhaAcao e = ESCOLHA_DA_ACAO(estado_.decisao.CODSTEC);
        // Outsourcing is saved through its own button: BtTerceriz_Click sets the queue, the action
        // and the process itself and then calls gravar.
        if (e.terceiriza) {
            BtTerceriz->setVisible(true);
            BtSalvar->setVisible(false);
        }
        if (!e.GUIA.isEmpty()) {
            LBLMSG->setVisible(true);
            LBLMSG->setText(e.GUIA);
        }
        // This STS replaces the one in the state and is what CONSISTE later passes to
        // EXIGENCIA_DA_DECISAO. An action without one leaves the state's value.
        if (!e.STS.isEmpty()) {
            estado_.STS = e.STS;
            mostrarEstado();
        }
        if (e.devolucao) {
            CMBSITITEMSEL->setVisible(true);
            LBLMSITITEMSEL->setVisible(true);
            // Emptied before filling, or choosing a return action twice would double the items.
            CMBSITITEMSEL->Clear();
            CMBSITITEMSEL->AddItem(QStringLiteral("S/C REPARO"));
            CMBSITITEMSEL->AddItem(QStringLiteral("S/CONSERTO"));
            // With IBM at "S" the list has two items and nothing preselected, so the user has to
            // choose. For other orders "SEM GARANTIA" is added and already set.
            if (estado_.decisao.IBM != QLatin1String("S")) {
                CMBSITITEMSEL->AddItem(QStringLiteral("SEM GARANTIA"));
                CMBSITITEMSEL->setTextValue(QStringLiteral("SEM GARANTIA"));
            }
        }
    });
}

}  // namespace service
