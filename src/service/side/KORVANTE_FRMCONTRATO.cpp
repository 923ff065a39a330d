/*
 * Runs the service contract screen as a small state machine whose state is the action text in
 * LBLPROCESSO. CMBOPCAO_Click turns a pair of process and step into an action, and
 * MOSTRAR_OBJETOS, MOSTRAR_BOTOES and CARREGAR_COMBO adapt the screen to it. Products are added as
 * lines to GRIDDADOS, numbered by CONTADOR_ITEM. Saving goes through CONSISTE, which reports
 * through the global G_VER, then GRAVAR_RELCONTRATOFAT, then back to INICIAR. The contract number
 * that is saved comes from CONTRATO_ATUAL, which MOSTRAR_DADOS fills, so the data must be shown
 * before it can be saved with its number.
 */
#include "KORVANTE_FRMCONTRATO.h"

#include "service/codigos.h"

#include "contrato.h"

#include "core/consultas.h"
#include "services/datas.h"
#include "services/grades.h"
#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// alignment codes: 4 centred, 1 left
constexpr services::grade::Coluna COLUNAS[] = {
    {"NR EQUIPAMENTO", 1000, 4},
    {"DESCRIÇÃO EQUIPAMENTO", 2500, 4},
    {"VL S/PEÇA", 1800, 4},
    {"VL.C/PEÇAS", 1800, 1},
    {"CODIGO EQUIPAMENTO", 1100, 1},
    {"AVALIAÇÃO", 1800, 4},
    {"RISCO", 1800, 4},
    {"OBSERVAÇÃO", 1800, 4},
};

// In such a mask # is an optional digit and 0 a fixed one, so the pattern asks for two decimals
// and for 0.00 where the amount is zero.
const QString MASCARA_VALOR = QStringLiteral("###,###,##0.00");
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

// Builds the tabs in order and the widgets of each one after its page, since the page or frame is
// the parent they are given. Handlers are connected at the end, once the member pointers are set.
KORVANTE_FRMCONTRATO::KORVANTE_FRMCONTRATO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCONTRATO"))
{
    setWindowTitle(QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇOS"));
    setFixedSize(px(12000), px(9000));
    criarBotoes({{&BTSALVAR, "BTSALVAR", "Salvar"},
                 {&BtConcluir, "BtConcluir", "Concluir"},
                 {&BTINCLUIR, "BTINCLUIR", "&Incluir"},
                 {&BtImp, "BtImp", "Imprimir"},
                 {&BtSair, "BtSair", "&Sair"},
                 {&BtLocal, "BtLocal", "&Localizar"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BTCANCELAR, "BTCANCELAR", "Cancelar"}});
    BTSALVAR->setToolTip("SALVA  OS REGISTROS  SELECIONADOS");
    BTINCLUIR->setToolTip("INCLUI UM ITEM NO PEDIDO");
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1140);
    // Must follow criarQuadroProcessos, because FRAOPCAO is passed here as its parent.
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO", FRAOPCAO);

    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    // Makes the fixed captions, whose text does not change later; the callers therefore drop the
    // returned pointer. The texts are plain char strings with accents, so they are decoded as
    // UTF-8.
    auto rotulo = [this](const char* nome, const char* texto, int esquerda, int topo, QWidget* pai,
                         int largura = 2400) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    QWidget* razao = TABGERAL->acrescentarAba(QStringLiteral("Razão Social"));
    LBLCRS = criar<Rotulo>("LBLCRS", 120, 120, 1200, 285, razao);
    LBLCMZ = criar<Rotulo>("LBLCMZ", 1440, 120, 1200, 285, razao);
    LBLTIPORAZAO = criar<Rotulo>("LBLTIPORAZAO", 2760, 120, 3000, 285, razao);
    CMBCONTRATOPARTE = criar<Combo>("CMBCONTRATOPARTE", 120, 540, 6000, 330, razao);

    FRACONTRATO = criar<Moldura>("FRACONTRATO", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Contrato"));
    QWidget* c = FRACONTRATO;
    rotulo("LBLMTIPOCONTRATO", "TIPO DE CONTRATO", 120, 240, c);
    CMBTIPOCONTRATO = criar<Combo>("CMBTIPOCONTRATO", 120, 525, 3000, 330, c);
    rotulo("LBLMNRCONTRATO", "NR CONTRATO", 3240, 240, c);
    LBLNRCONTRATO = criar<Rotulo>("LBLNRCONTRATO", 3240, 565, 1500, 285, c);
    LBLVLCONTRATO = criar<Rotulo>("LBLVLCONTRATO", 4860, 565, 1800, 285, c);
    LBLTIPOCONTRATO = criar<Rotulo>("LBLTIPOCONTRATO", 6780, 565, 2000, 285, c);
    LBLPERIODO = criar<Rotulo>("LBLPERIODO", 8900, 565, 1800, 285, c);
    rotulo("LBLMREFERENCIA", "PERIODO  REFERENCIA", 120, 1020, c);
    CMBREFERENCIA = criar<Combo>("CMBREFERENCIA", 120, 1305, 2400, 330, c);
    rotulo("LBLMVENCIMENTO", "VENCIMENTO", 2640, 1020, c, 1400);
    MSKVENCIMENTO = criar<MascaraEdicao>("MSKVENCIMENTO", 2640, 1305, 1400, 330, c);
    // Eight digits with fixed slashes, the same shape as the dd/MM/yyyy pattern with which
    // GRAVAR_RELCONTRATOFAT reads the field. The two must change together.
    MSKVENCIMENTO->setMaskValue("##/##/####");
    rotulo("LBLMDIA", "DIA DE VENCIMENTO", 4200, 1020, c);
    LBLDIA = criar<Rotulo>("LBLDIA", 4200, 1345, 800, 285, c);
    rotulo("LBLMTIPOCOBRANCA", "TIPO COBRANÇA", 120, 1800, c);
    CMBTIPOCOBRANCA = criar<Combo>("CMBTIPOCOBRANCA", 120, 2085, 2400, 330, c);
    rotulo("LBLMFORMACOBRANCA", "FORMA COBRANÇA", 2640, 1800, c);
    CMBFORMACOBRANCA = criar<Combo>("CMBFORMACOBRANCA", 2640, 2085, 2400, 330, c);
    rotulo("LBLMCOBRANCA", "COBRANÇA", 5160, 1800, c);
    CMBCOBRANCA = criar<Combo>("CMBCOBRANCA", 5160, 2085, 2400, 330, c);
    rotulo("LBLMVLAPLICADO", "VALOR APLICADO", 120, 2580, c);
    CMBVLAPLICADO = criar<Combo>("CMBVLAPLICADO", 120, 2865, 2400, 330, c);
    rotulo("LBLMCONDPAGTO", "CONDIÇÃO DE PAGAMENTO", 2640, 2580, c);
    CMBCONDPAGTO = criar<Combo>("CMBCONDPAGTO", 2640, 2865, 2400, 330, c);

    FRATERMOS = criar<Moldura>("FRATERMOS", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Termos "));
    QWidget* t = FRATERMOS;
    CMBPRODUTO = criar<Combo>("CMBPRODUTO", 120, 300, 4800, 330, t);
    LBLCODPROD = criar<Rotulo>("LBLCODPROD", 5040, 340, 1500, 285, t);
    LBLCODCLASSPROD = criar<Rotulo>("LBLCODCLASSPROD", 6660, 340, 1000, 285, t);
    rotulo("LBLMVLCONTRATO", "CONTRATO", 120, 780, t, 1400);
    TXTVLCONTRATO = criar<CaixaTexto>("TXTVLCONTRATO", 120, 1065, 1400, 330, t);
    rotulo("LBLMRISCO", "RISCO %", 1640, 780, t, 1400);
    TXTRISCO = criar<CaixaTexto>("TXTRISCO", 1640, 1065, 1400, 330, t);
    rotulo("LBLMMATRICULA", "CONTROLE INTERNO", 3160, 780, t, 2000);
    TXTMATRICULA = criar<CaixaTexto>("TXTMATRICULA", 3160, 1065, 2000, 330, t);
    rotulo("LBLMOBS", "OBSERVAÇÃO", 120, 1560, t);
    TXTOBS = criar<CaixaTexto>("TXTOBS", 120, 1845, 8000, 330, t);
    GRIDTERMOS = criar<Grade>("GRIDTERMOS", 120, 2400, 11280, 3400, t);
    // These four pages get no widgets, but they take up positions: three tabs come before them, so
    // Resultado is the eighth tab and Informação the ninth.
    for (const char* vazia : {"Aditivo", "Tab 4", "Tab 5", "Tab 6"}) TABGERAL->acrescentarAba(QString::fromUtf8(vazia));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Resultado"));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5000, FRARESULTADO);
    auto* dados =
        criar<Moldura>("FRADADOS", 60, 60, 11520, 6000, TABGERAL->acrescentarAba(QStringLiteral("Informação")));
    // The helper needs a label pointer to fill in. Nothing here changes that title later, so a
    // local variable is enough.
    Rotulo* titulo = nullptr;
    criarLinhasInformacao(dados, titulo, QStringLiteral("CONTRATO PRESTAÇÃO DE SERVIÇO"), {});

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBPRODUTO->Click = [this] { CMBPRODUTO_Click(); };
    BTINCLUIR->Click = [this] { BTINCLUIR_Click(); };
    BTSALVAR->Click = [this] { BTSALVAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

void KORVANTE_FRMCONTRATO::Form_Load()
{
    // Opening sets the globals that tell which screen is current and where the user came from
    // before INICIAR_TELA prepares the widgets. LBLPROCESSO has to be set before the choice below,
    // which may read it.
    trap("K-0318-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CONTRATO SERVIÇO");
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLPROCESSO->setText("INICIAR");
        // Arriving from another context keeps the process in G_PROCESSO. If the received context
        // is already CONTRATO SERVIÇO, the two texts are equal and INICIAR is kept instead.
        G_PROCESSO_SALVO = G_FORM_ATUAL != G_CONTEXTO_RECEBIDO ? G_PROCESSO : LBLPROCESSO->text();
        INICIAR_TELA();
    });
}

void KORVANTE_FRMCONTRATO::INICIAR_TELA()
{
    trap("K-0318-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCONTRATO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0318-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_CONTRATO.valor()); });
}

void KORVANTE_FRMCONTRATO::LIMPAR_CAMPOS()
{
    trap("K-0318-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCRS, LBLAJUDA, LBLCODCLASSPROD, LBLCODPROD, LBLCMZ, LBLNRCONTRATO, LBLTIPORAZAO})
            r->clear();
        for (CaixaTexto* t : {TXTVLCONTRATO, TXTMATRICULA, TXTOBS}) t->clear();
        // Blanks the text of the combo; its list is rebuilt in MOSTRAR_DADOS.
        CMBREFERENCIA->setTextValue({});
        TXTRISCO->clear();
    });
}

void KORVANTE_FRMCONTRATO::CARREGAR_COMBO()
{
    trap("K-0318-00004", "CARREGAR_COMBO", [this] {
        // The two lists belong to the entry of a new contract, so other actions leave them as they
        // are. Each list is cleared before it is filled, which keeps repeated entries out when
        // INCLUIR is started again.
        if (LBLPROCESSO->text() != QLatin1String("INCLUIR")) return;
        CMBTIPOCONTRATO->Clear();
        for (const char* t : {"SERVICO LOCAÇÃO", "SERVICO MANUTENÇÃO", "SERVICO REPARO"})
            CMBTIPOCONTRATO->AddItem(QString::fromUtf8(t));
        CMBVLAPLICADO->Clear();
        for (const char* v : {"TABELA ESPECIFICA", "TABELA SERVIÇO", "ORDEM DE COMPRA"})
            CMBVLAPLICADO->AddItem(QString::fromUtf8(v));
    });
}

void KORVANTE_FRMCONTRATO::MOSTRAR_BOTOES()
{
    // Works by difference, not from a clean slate: INICIAR hides six buttons, INCLUIR brings back
    // BTCANCELAR, and under other actions each button keeps the state it had. BtSair and BTAJUDA
    // are not touched.
    trap("K-0318-00005", "MOSTRAR_BOTOES", [this] {
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            for (Botao* b : {BtImp, BTCANCELAR, BtLocal, BTINCLUIR, BtConcluir, BTSALVAR}) b->hide();
        } else if (acao == QLatin1String("INCLUIR")) {
            BTCANCELAR->show();
        }
    });
}

void KORVANTE_FRMCONTRATO::MOSTRAR_OBJETOS()
{
    // Hides the seven shared widgets first, so each branch lists just what its action needs and
    // nothing from the previous action remains. An action without a branch, such as REPARO, ends
    // with all seven hidden.
    trap("K-0318-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRATERMOS, FRACONTRATO, GRIDDADOS, TABGERAL})
            w->hide();
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            CMBSEL->setEnabled(true);
            // Also sets CONTADOR_ITEM to zero, so the item numbers start again at 1 whenever the
            // screen returns to INICIAR.
            AJUSTAR_GRIDDADOS();
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            GRIDTERMOS->hide();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA AS INSTRUÇOES"));
        } else if (acao == QLatin1String("COTAR")) {
            FRAOPCAO->show();
            FRATERMOS->show();
        } else if (acao == QLatin1String("INCLUIR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText("INFORME OS DADOS DO CONTRATO");
            FRACONTRATO->show();
        } else if (acao == QLatin1String("FATURAR")) {
            // Compared with INICIAR, the grid starts 480 units lower (3120 against 2640) and is
            // 240 units less high (5415 against 5655).
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(3120), GRIDDADOS->width(), px(5415));
            MOSTRAR_DADOS();
        }
    });
}

void KORVANTE_FRMCONTRATO::MOSTRAR_DADOS()
{
    // Looks up the contract by the text of LBLCRS. When none is found the contract labels and
    // CONTRATO_ATUAL keep their earlier values, while the reference and payment lists below are
    // rebuilt in either case.
    trap("K-0318-00012", "MOSTRAR_DADOS", [this] {
        if (const auto contrato = LER_CONTRATO_PARTE(LBLCRS->text())) {
            LBLNRCONTRATO->setText(contrato->NR_CONTRATO.texto());
            // Kept apart from the label because LIMPAR_CAMPOS clears LBLNRCONTRATO, and saving
            // still needs the number.
            CONTRATO_ATUAL = LBLNRCONTRATO->text();
            // A null amount is shown as blank, which keeps it distinct from a contract whose value
            // is zero.
            LBLVLCONTRATO->setText(contrato->VALOR_CONTRATO.ehNulo()
                                       ? QString()
                                       : texto::formatar(contrato->VALOR_CONTRATO.decimal(), MASCARA_VALOR));
            LBLTIPOCONTRATO->setText(contrato->TP_CTR.texto());
            // The result is optional: a period that cannot be put into words leaves the label as
            // it was.
            if (const auto periodo = PERIODO_POR_EXTENSO(contrato->PERIODO)) LBLPERIODO->setText(*periodo);
            LBLDIA->setText(contrato->DIA_VENCIMENTO.texto());
        }
        // Has to come after LBLPERIODO is set, because the references are worked out from the text
        // of that label.
        CMBREFERENCIA->Clear();
        for (const QString& r : REFERENCIAS_DO_PERIODO(LBLPERIODO->text())) CMBREFERENCIA->AddItem(r);
        CMBCONDPAGTO->Clear();
        CMBCONDPAGTO->AddItem("A VISTA");
        CMBCONDPAGTO->AddItem("A PRAZO");
    });
}

void KORVANTE_FRMCONTRATO::AJUSTAR_GRIDDADOS()
{
    trap("K-0318-00018", "AJUSTAR_GRIDDADOS", [this] {
        // The counter is reset together with the rows it numbers; clearing one without the other
        // would break the sequence.
        CONTADOR_ITEM = 0;
        GRIDDADOS->Clear();
        GRIDDADOS->setRows(1);
        // Must equal the number of entries in COLUNAS, and also the number of values that
        // CARREGAR_GRIDDADOS writes into a row.
        GRIDDADOS->setCols(8);
        services::grade::escreverCabecalhos(*GRIDDADOS, COLUNAS);
    });
}

void KORVANTE_FRMCONTRATO::CARREGAR_GRIDDADOS()
{
    // Appends one line made from the product, contract and risk fields. The row is selected first,
    // because escreverCelulas is given the values but no row number. The counter is increased
    // before use, so the first line gets 1.
    trap("K-0318-00017", "CARREGAR_GRIDDADOS", [this] {
        // Fewer than five columns means that the eight-column layout has not been applied yet.
        if (GRIDDADOS->Cols() < 5) AJUSTAR_GRIDDADOS();
        // With headings alone Rows is 1, so the grid grows to 2 and row 1 is selected. For the
        // next line Rows goes from 2 to 3 and Row from 1 to 2. This counts on the current row
        // being the last one filled.
        if (GRIDDADOS->Rows() > 1) {
            GRIDDADOS->setRows(GRIDDADOS->Rows() + 1);
            GRIDDADOS->setRow(GRIDDADOS->Row() + 1);
        } else {
            GRIDDADOS->setRows(2);
            GRIDDADOS->setRow(1);
        }
        // the values without and with parts have no source yet: their cells stay empty
        services::grade::escreverCelulas(
            *GRIDDADOS, {QString::number(++CONTADOR_ITEM), CMBPRODUTO->text(), QString(), QString(), LBLCODPROD->text(),
                         texto::formatarTexto(TXTVLCONTRATO->text(), MASCARA_VALOR),
                         texto::formatarTexto(TXTRISCO->text(), MASCARA_VALOR), TXTOBS->text()});
    });
}

void KORVANTE_FRMCONTRATO::CONSISTE()
{
    // Returns nothing: the outcome is left in G_VER, empty for accepted and VER for refused, and
    // the caller must test it. Checking stops at the first problem, so the user gets one message
    // at a time.
    trap("K-0318-00007", "CONSISTE", [this] {
        // Without this, a refusal from an earlier attempt would still be there and would block a
        // form that has since been corrected.
        G_VER.clear();
        // Shared by all the refusals, so that setting the flag and moving the focus to the field
        // at fault stay together.
        auto recusar = [this](QWidget* foco) {
            G_VER = "VER";
            SetFocus(foco);
        };
        // The order of the entries is the order of the checks. With the reference filled in but
        // both the charge type and the charge empty, the message is about the type, and the focus
        // goes to CMBTIPOCOBRANCA.
        const struct {
            Combo* combo;
            const char* mensagem;
        } obrigatorios[] = {
            {CMBREFERENCIA, "FAVOR INFORMAR O PERIODO DE REFERENCIA !"},
            {CMBTIPOCOBRANCA, "FAVOR INFORMAR O TIPO DE COBRANÇA !"},
            {CMBFORMACOBRANCA, "FAVOR INFORMAR A FORMA DE COBRANÇA !"},
            {CMBCOBRANCA, "FAVOR INFORMAR A COBRANÇA !"},
        };
        for (const auto& o : obrigatorios) {
            if (!o.combo->text().isEmpty()) continue;
            mensagem(QString::fromUtf8(o.mensagem), INFORMACAO, ATENCAO);
            recusar(o.combo);
            return;
        }
        // Compared with the blank text of the control itself, not with an empty string, because
        // the mask has fixed slashes even when no digit is typed.
        if (MSKVENCIMENTO->text() == MSKVENCIMENTO->textoVazio()) {
            mensagem("FAVOR INFORMAR O VENCIMENTO ");
            recusar(MSKVENCIMENTO);
            return;
        }
        // a due date that is no real date is refused as every date is
        if (!services::VALIDAR_DATA(MSKVENCIMENTO->text())) recusar(MSKVENCIMENTO);
    });
}

void KORVANTE_FRMCONTRATO::GRAVAR_RELCONTRATOFAT()
{
    // Gathers the invoice from three sources: the fields on the screen, the members CHAVE_FATURA,
    // NUMERO_FATURA and CONTRATO_ATUAL, and the global G_VALOR_FATURA. It does no checking of its
    // own, so CONSISTE has to run first.
    trap("K-0318-00005", "GRAVAR_RELCONTRATOFAT", [this] {
        FaturaContrato f;
        f.OC_CTS = CHAVE_FATURA;
        f.NR_FAT = NUMERO_FATURA;
        // MM is the month in Qt patterns, while mm would mean minutes: 05/03/2024 is read as 5
        // March. Text that does not fit the pattern would give an invalid QDate.
        f.DT_VCTO = QDate::fromString(MSKVENCIMENTO->text(), QStringLiteral("dd/MM/yyyy"));
        f.VALOR = G_VALOR_FATURA;
        // If no integer can be read from the text, for example when it is empty, the field gets a
        // default Valor instead of a made-up number such as zero.
        const auto contrato = texto::lerInteiro(CONTRATO_ATUAL);
        f.NR_CONTRATO = contrato ? Valor(*contrato) : Valor();
        f.TIPO_OPFI = CMBTIPOCOBRANCA->text();
        f.FORMA_OPFI = CMBFORMACOBRANCA->text();
        f.OPERACAO_FINANCEIRA = CMBCOBRANCA->text();
        const QString acao = LBLPROCESSO->text();
        // The namespace must be written out: inside the class the bare name finds this method,
        // which takes no arguments, and hides the free function. The second argument is true for
        // INCLUIR and CONCLUIR.
        service::GRAVAR_RELCONTRATOFAT(f, acao == QLatin1String("INCLUIR") || acao == QLatin1String("CONCLUIR"));
    });
}

void KORVANTE_FRMCONTRATO::CMBSEL_Click()
{
    trap("K-0318-00009", "CMBSEL_Click", [this] {
        if (CMBSEL->text().isEmpty()) return;
        // The code that belongs to the chosen text is stored in LBLPSE before the notice appears,
        // so the label follows the choice even though the process goes no further.
        LBLPSE->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSEL, "meridano_doc_pse_processo", "SEL", "PSE")));
        // no step of a contract's process is in this program (nothing sources its invoice key,
        // number or value): the choice says so
        avisarNaoDisponivel();
    });
}

void KORVANTE_FRMCONTRATO::CMBOPCAO_Click()
{
    // Maps the pair of process and step to an action; a pair not listed changes nothing. Except
    // for EMISSÃO, the branches write LBLPROCESSO directly without calling INICIAR_TELA, so they
    // adjust the widgets they need themselves.
    trap("K-0318-00010", "CMBOPCAO_Click", [this] {
        const QString processo = CMBSEL->text();
        const QString passo = CMBOPCAO->text();
        if (passo.isEmpty()) return;
        auto gradeDoFaturamento = [this] {
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(3120), GRIDDADOS->width(), px(5415));
        };
        // Plain names are compared as QLatin1String and accented ones as QStringLiteral, since the
        // UTF-8 bytes of an accented letter would be misread as Latin-1 and the comparison would
        // fail.
        if (processo == QLatin1String("ANDAMENTO") && passo == QLatin1String("FATURAMENTO")) {
            LBLPROCESSO->setText("FATURAR");
            CMBCONTRATOPARTE->show();
            CMBCONTRATOPARTE->Clear();
            const QStringList partes = LISTAR_CONTRATOS_EM_ANDAMENTO();
            // An empty list is reported but does not stop the step: the action stays FATURAR and
            // the grid is still shown, with an empty combo.
            if (partes.isEmpty()) mensagem("NÃO HA CONTRATOS EM ANDAMENTO");
            for (const QString& p : partes) CMBCONTRATOPARTE->AddItem(p);
            gradeDoFaturamento();
        } else if (processo == QLatin1String("ANDAMENTO") && passo == QStringLiteral("MANUTENÇÃO DO CONTRATO")) {
            LBLPROCESSO->setText("REPARO");
        } else if (processo == QLatin1String("NOVO") && passo == QStringLiteral("COTAÇÃO")) {
            LBLPROCESSO->setText("COTAR");
            gradeDoFaturamento();
            CMBCONTRATOPARTE->show();
            SetFocus(CMBCONTRATOPARTE);
        } else if (processo == QLatin1String("NOVO") && passo == QStringLiteral("EMISSÃO")) {
            // INCLUIR is the action under which CARREGAR_COMBO fills the contract type and applied
            // value lists and MOSTRAR_OBJETOS shows FRACONTRATO.
            irPara("INCLUIR");
        } else if (processo == QLatin1String("NOVO") && passo == QStringLiteral("MANUTENÇÃO DA PROPOSTA")) {
            LBLPROCESSO->setText("REPARO PROPOSTA");
        }
    });
}

void KORVANTE_FRMCONTRATO::CMBPRODUTO_Click()
{
    trap("K-0318-00010", "CMBPRODUTO_Click", [this] {
        if (CMBPRODUTO->text().isEmpty()) return;
        const auto produto = BUSCAR_PRODUTO_CONTRATO(CMBPRODUTO->text());
        if (produto) LBLCODPROD->setText(produto->C_PROD);
        LBLCODCLASSPROD->setText(produto ? produto->CLPROD : QString());
        // MOSTRAR_BOTOES hides this button under INICIAR; choosing a product is what brings it
        // back.
        BTINCLUIR->show();
    });
}

void KORVANTE_FRMCONTRATO::BTINCLUIR_Click()
{
    // Adds a line to the grid on the screen; saving is a separate step.
    trap("K-0318-00009", "BtIncluir_Click", [this] { CARREGAR_GRIDDADOS(); });
}

void KORVANTE_FRMCONTRATO::BTSALVAR_Click()
{
    // The order matters: the action is settled first because it decides how the record is written,
    // the check comes before the write, and the return to INICIAR comes last because the write
    // still reads the action and the fields.
    trap("K-0318-00103", "BTSALVAR_Click", [this] {
        // A save started under FATURAR is written as INCLUIR, so GRAVAR_RELCONTRATOFAT passes true
        // as its second argument.
        if (LBLPROCESSO->text() == QLatin1String("FATURAR")) LBLPROCESSO->setText("INCLUIR");
        CONSISTE();
        // On refusal the action and the typed values stay, so the user can correct the field that
        // has the focus and save again.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_RELCONTRATOFAT();
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMCONTRATO::BTCANCELAR_Click()
{
    // Also the last step of a successful save, so anything added here, such as a question to the
    // user, would run after saving too.
    trap("K-0318-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCONTRATO::BtSair_Click()
{
    trap("K-0318-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
