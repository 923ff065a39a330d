/*
 * Builds and drives the freight dialog, in which a carrier is chosen, amounts and payment terms
 * are entered, and the carrier is handed to the screen that opened it. LBLENTRFORM holds the
 * opener's context; its row in CHAMADOR_FRETE serves both to copy the modality and payer in and to
 * hand the carrier out. Hidden labels hold the codes behind the texts of the combos, and the Click
 * handlers refresh them. MOSTRAR_VALOR reads the four amounts into the VL_ fields, while CONSISTE
 * checks the entries and answers through the global G_VER, where "VER" means refused. The handlers
 * run their bodies through armadilha.
 */
#include "FINANCEIRO_SUBFRMFRETE.h"
#include "codigos.h"

#include "frete.h"

#include "core/consultas.h"
#include "services/combos.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

const QString ATENCAO = QStringLiteral("ATENÇAO");
// Form_Load writes this word into LBLPROCESSO and LBLOPERACAOFRETE. CARREGAR_COMBO fills the lists
// only while the first holds it, and MOSTRAR_OBJETOS shows the frames only while the second does.
const QString INICIAR = QStringLiteral("INICIAR");
// The position is recognised by its text, so the list and the tests must use the same constant.
const QString GERAR_DESPESA = QStringLiteral("GERAR DESPESA");
const QString GERAR_CONTROLE = QStringLiteral("GERAR CONTROLE");

// Answers the code as text because it goes into a hidden label. The last argument chooses which
// rows are searched: the financial operation asks for SemSituacao, the other lookups keep Vivas.
QString codigoPorTexto(const QObject* controle, const char* tabela, const char* chave, const char* campo,
                       core::Linhas linhas = core::Linhas::Vivas)
{
    return QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        controle, QString::fromLatin1(tabela), QString::fromLatin1(chave), QString::fromLatin1(campo), linhas));
}

}  // namespace

FINANCEIRO_SUBFRMFRETE::FINANCEIRO_SUBFRMFRETE() : TelaProcesso(QStringLiteral("FINANCEIRO_SUBFRMFRETE"))
{
    setWindowTitle(QStringLiteral("TRANSPORTE"));
    // Positions and sizes are in the design's units; px converts them here, while criar is given
    // them unconverted.
    resize(px(9120), px(7440));

    // identity band
    FRAOPCAO = criar<Moldura>(QStringLiteral("FRAOPCAO"), 120, 60, 8880, 480);
    LBLSEL = criar<Rotulo>(QStringLiteral("LBLSEL"), 120, 150, 4200, 255, FRAOPCAO);
    LBLSELECAO = criar<Rotulo>(QStringLiteral("LBLSELECAO"), 4440, 150, 4320, 255, FRAOPCAO);
    ocultos(FRAOPCAO, {{&LBLSPS_NEW, "LBLSPS_NEW"},
                       {&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"}});

    // modality and payer, copied from the opener
    FRAFRETE = criar<Moldura>(QStringLiteral("FRAFRETE"), 120, 600, 8880, 900);
    Rotulo* lblModalidade = criar<Rotulo>(QStringLiteral("LBLMMODALIDADE"), 120, 240, 3600, 255, FRAFRETE);
    lblModalidade->setText(QStringLiteral("MODALIDADE DE FRETE"));
    CMBMODALIDADE_FRETE = criar<Combo>(QStringLiteral("CMBMODALIDADE_FRETE"), 120, 480, 3720, 315, FRAFRETE);
    LBLMODFRETE = criar<Rotulo>(QStringLiteral("LBLMODFRETE"), 3900, 510, 540, 255, FRAFRETE);
    LBLMFRETE = criar<Rotulo>(QStringLiteral("LBLMFRETE"), 4560, 240, 3000, 255, FRAFRETE);
    LBLMFRETE->setText(QStringLiteral("FRETE"));
    CMBNOME_FRETE = criar<Combo>(QStringLiteral("CMBNOME_FRETE"), 4560, 480, 3480, 315, FRAFRETE);
    LBLcFRETE = criar<Rotulo>(QStringLiteral("LBLcFRETE"), 8100, 510, 660, 255, FRAFRETE);

    // position and carrier
    FRAPOSICAO = criar<Moldura>(QStringLiteral("FRAPOSICAO"), 120, 1560, 3720, 900);
    Rotulo* lblPosicao = criar<Rotulo>(QStringLiteral("LBLMPOSICAO"), 120, 240, 3000, 255, FRAPOSICAO);
    lblPosicao->setText(QStringLiteral("POSIÇÃO FINANCEIRO"));
    CMBPOSICAO = criar<Combo>(QStringLiteral("CMBPOSICAO"), 120, 480, 3480, 315, FRAPOSICAO);
    FRATRANSPORTADORA = criar<Moldura>(QStringLiteral("FRATRANSPORTADORA"), 3960, 1560, 5040, 900);
    FRATRANSPORTADORA->setTitle(QStringLiteral("TRANSPORTADORA"));
    CMBTRANSPORTADORA = criar<Combo>(QStringLiteral("CMBTRANSPORTADORA"), 120, 400, 3600, 315, FRATRANSPORTADORA);
    LBLcTP = criar<Rotulo>(QStringLiteral("LBLcTP"), 3780, 430, 660, 255, FRATRANSPORTADORA);
    LBLFFRETE = criar<Rotulo>(QStringLiteral("LBLFFRETE"), 4500, 430, 420, 255, FRATRANSPORTADORA);

    // amounts
    FRAVALORES = criar<Moldura>(QStringLiteral("FRAVALORES"), 120, 2520, 3720, 2640);
    FRAVALORES->setTitle(QStringLiteral("VALORES"));
    // Holds the address of each member and not its value: the loop creates the box and stores it
    // in the member through that address.
    const struct {
        CaixaTexto** caixa;
        const char* nome;
        const char* rotulo;
        const char* legenda;
    } caixas[] = {{&TXTFRETE, "TXTFRETE", "LBLMVLFRETE", "VALOR FRETE"},
                  {&TXTSEGURADO, "TXTSEGURADO", "LBLMVLSEGURADO", "VALOR SEGURADO"},
                  {&TXTSEGURO, "TXTSEGURO", "LBLMVLSEGURO", "VALOR SEGURO"},
                  {&TXTENTREGA, "TXTENTREGA", "LBLMVLENTREGA", "TAXA ENTREGA"}};
    // Each row takes 440 units, so the boxes stand at 300, 740, 1180 and 1620. The loop leaves
    // 2060, from which the total's label is placed at 2150; a fifth amount would push the total
    // out of the frame's 2640.
    int topo = 300;
    for (const auto& c : caixas) {
        criar<Rotulo>(QString::fromLatin1(c.rotulo), 120, topo + 30, 1680, 255, FRAVALORES)
            ->setText(QString::fromLatin1(c.legenda));
        *c.caixa = criar<CaixaTexto>(QString::fromLatin1(c.nome), 1860, topo, 1680, 315, FRAVALORES);
        (*c.caixa)->setAlignment(Qt::AlignRight);
        topo += 440;
    }
    criar<Rotulo>(QStringLiteral("LBLMTOTAL"), 120, topo + 120, 1680, 255, FRAVALORES)
        ->setText(QStringLiteral("TOTAL"));
    LBLVLTRANSPORTE = criar<Rotulo>(QStringLiteral("LBLVLTRANSPORTE"), 1860, topo + 90, 1680, 315, FRAVALORES);
    LBLVLTRANSPORTE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLVLTRANSPORTE->setFrameShape(QFrame::Box);

    // payment terms
    FRAPAG = criar<Moldura>(QStringLiteral("FRAPAG"), 3960, 2520, 5040, 2640);
    criar<Rotulo>(QStringLiteral("LBLMTIPO_OPFI"), 120, 240, 2340, 255, FRAPAG)
        ->setText(QStringLiteral("TIPO DE PAGAMENTO"));
    CMBTIPO_OPFI = criar<Combo>(QStringLiteral("CMBTIPO_OPFI"), 120, 480, 2340, 315, FRAPAG);
    criar<Rotulo>(QStringLiteral("LBLMFORMA_OPFI"), 2580, 240, 2340, 255, FRAPAG)
        ->setText(QStringLiteral("FORMA DE PAGAMENTO"));
    CMBFORMA_OPFI = criar<Combo>(QStringLiteral("CMBFORMA_OPFI"), 2580, 480, 2340, 315, FRAPAG);
    criar<Rotulo>(QStringLiteral("LBLMOPERACAO"), 120, 870, 2340, 255, FRAPAG)->setText(QStringLiteral(" PAGAMENTO"));
    CMBOPERACAO_FINANCEIRA = criar<Combo>(QStringLiteral("CMBOPERACAO_FINANCEIRA"), 120, 1110, 4800, 315, FRAPAG);
    // the due date's frame is wider than the design gives it, so that its title stands whole; the
    // instalments' frame beside it gives up the room
    FRAOPFI_VENCTO = criar<Moldura>(QStringLiteral("FRAOPFI_VENCTO"), 120, 1500, 2520, 720, FRAPAG);
    FRAOPFI_VENCTO->setTitle(QStringLiteral("----  DATA DE VENCIMENTO -----"));
    MSKDT_VCTO = criar<MascaraEdicao>(QStringLiteral("MSKDT_VCTO"), 120, 300, 1320, 315, FRAOPFI_VENCTO);
    MSKDT_VCTO->setMaskValue(QStringLiteral("##/##/####"));
    FRAOPFI_PARCELA = criar<Moldura>(QStringLiteral("FRAOPFI_PARCELA"), 2670, 1500, 2340, 1080, FRAPAG);
    FRAOPFI_PARCELA->setTitle(QStringLiteral("FORMA DE PARCELAMENTO"));
    criar<Rotulo>(QStringLiteral("LBLMPARCELA"), 120, 330, 1200, 255, FRAOPFI_PARCELA)
        ->setText(QStringLiteral("NR PARCELA .:"));
    CMBPARCELA = criar<Combo>(QStringLiteral("CMBPARCELA"), 1320, 300, 840, 315, FRAOPFI_PARCELA);
    CMBPRAZO_OPFI = criar<Combo>(QStringLiteral("CMBPRAZO_OPFI"), 120, 680, 2040, 315, FRAOPFI_PARCELA);
    ocultos(FRAOPFI_PARCELA, {{&LBLpOpfi, "LBLpOpfi"}, {&LBLTpar, "LBLTpar"}});
    ocultos(FRAPAG, {{&LBLtOpfi, "LBLtOpfi"}, {&LBLfOpfi, "LBLfOpfi"}, {&LBLOpfi, "LBLOpfi"}});

    // the modality's explanation and the help line
    FRAMSG = criar<Moldura>(QStringLiteral("FRAMSG"), 120, 5220, 8880, 900);
    LBLMSG = criar<Rotulo>(QStringLiteral("LBLMSG"), 120, 240, 8640, 600, FRAMSG);
    LBLMSG->setWordWrap(true);
    FRAAJUDA = criar<Moldura>(QStringLiteral("FRAAJUDA"), 120, 6180, 6000, 1080);
    FRAAJUDA->setTitle(QStringLiteral("AJUDA"));
    // the help line runs over two lines: the window's width cannot hold it on one
    LBLAJUDA = criar<Rotulo>(QStringLiteral("LBLAJUDA"), 120, 240, 5760, 720, FRAAJUDA);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setText(QStringLiteral("INFORME A TRANSPORTADORA"));

    BtConfirmar = criar<Botao>(QStringLiteral("BtConfirmar"), 6300, 6600, 1260, 480);
    BtConfirmar->setText(QStringLiteral("Confirmar"));
    BtCancel = criar<Botao>(QStringLiteral("BtCancel"), 7680, 6600, 1260, 480);
    BtCancel->setText(QStringLiteral("Cancelar"));

    LBLENTRFORM = criarOculto<Rotulo>(QStringLiteral("LBLENTRFORM"));
    LBLOPERACAOFRETE = criarOculto<Rotulo>(QStringLiteral("LBLOPERACAOFRETE"));
    LBLOUTROFORMULARIO = criarOculto<Rotulo>(QStringLiteral("LBLOUTROFORMULARIO"));

    // The handlers are attached once all the controls exist, because they reach into other frames
    // and into the hidden labels.
    CMBTRANSPORTADORA->Click = [this] { CMBTRANSPORTADORA_Click(); };
    CMBPOSICAO->Click = [this] { CMBPOSICAO_Click(); };
    CMBTIPO_OPFI->Click = [this] { CMBTIPO_OPFI_Click(); };
    CMBFORMA_OPFI->Click = [this] { CMBFORMA_OPFI_Click(); };
    CMBOPERACAO_FINANCEIRA->Click = [this] { CMBOPERACAO_FINANCEIRA_Click(); };
    CMBPARCELA->Click = [this] { CMBPARCELA_Click(); };
    CMBPRAZO_OPFI->Click = [this] { CMBPRAZO_OPFI_Click(); };
    CMBNOME_FRETE->Click = [this] { CMBNOME_FRETE_Click(); };
    BtConfirmar->Click = [this] { BtConfirmar_Click(); };
    BtCancel->Click = [this] { BtCancel_Click(); };

    // The key arrives by reference, and setting it to 0 swallows it. The freight box has its own
    // handler because it alone answers a double comma with a message and an emptied box; the other
    // three share teclaValor.
    TXTFRETE->KeyPress = [this](int& k) {
        armadilha("TXTFRETE_KeyPress", [&] {
            const TeclaValor t = TECLA_FRETE(TXTFRETE->text(), k, QTDE_VIRGULAS);
            switch (t.destino) {
                case DestinoTecla::VirgulaDupla:
                    mensagem(QStringLiteral("ATENÇÃO VOCE DIGITOU ,, O CORRETO E EX 10,42 "));
                    SetFocus(TXTFRETE);
                    TXTFRETE->clear();
                    k = 0;
                    break;
                case DestinoTecla::Enter:
                    enterValor();
                    k = 0;
                    SetFocus(TXTSEGURADO);
                    break;
                case DestinoTecla::Descarta:
                    k = 0;
                    break;
                case DestinoTecla::Passa:
                    break;
            }
        });
    };
    // The pointers are copied when the table is built, so the boxes and CMBTIPO_OPFI must have
    // been created before it. The last member is where Enter leads: insured value, insurance,
    // delivery fee, payment type.
    const struct {
        CaixaTexto* caixa;
        const char *tecla, *saida;
        QWidget* proxima;
    } outras[] = {
        {TXTSEGURADO, "TXTSEGURADO_KeyPress", "TXTSEGURADO_LostFocus", TXTSEGURO},
        {TXTSEGURO, "TXTSEGURO_KeyPress", "TXTSEGURO_LostFocus", TXTENTREGA},
        {TXTENTREGA, "TXTENTREGA_KeyPress", "TXTENTREGA_LostFocus", CMBTIPO_OPFI},
    };
    for (const auto& o : outras) {
        // The row is captured by copy, since the table is local to the constructor and gone by the
        // time a key arrives. The procedure names are literals and outlive it.
        o.caixa->KeyPress = [this, o](int& k) { armadilha(o.tecla, [&] { teclaValor(o.caixa, k, o.proxima); }); };
        o.caixa->LostFocus = [this, o] {
            armadilha(o.saida, [&] {
                MOSTRAR_VALOR();
                if (o.caixa == TXTENTREGA) SetFocus(BtConfirmar);
            });
        };
    }
    TXTFRETE->LostFocus = [this] { armadilha("TXTFRETE_LostFocus", [this] { MOSTRAR_VALOR(); }); };
}

// The procedure's name is the key of its entry in ARMADILHA_FRETE, which supplies the code and
// name for trap, so a new handler needs an entry there. The body has to run before this returns,
// because callers capture the key and their locals by reference. A return inside a body ends that
// body only, not the handler that called it.
void FINANCEIRO_SUBFRMFRETE::armadilha(const char* procedimento, const std::function<void()>& corpo)
{
    const ArmadilhaFrete& a = ARMADILHA_FRETE(procedimento);
    trap(a.codigo, a.nome, corpo);
}

void FINANCEIRO_SUBFRMFRETE::teclaValor(CaixaTexto* caixa, int& KeyAscii, QWidget* proxima)
{
    // The decision rests on the text as it stood before the key. When the box is to be emptied,
    // that happens before the key gets through, so the digit typed begins a new amount.
    const TeclaValor t = TECLA_VALOR(caixa->text(), KeyAscii);
    if (t.esvaziar) caixa->clear();
    switch (t.destino) {
        case DestinoTecla::Enter:
            enterValor();
            KeyAscii = 0;
            // the payment section takes the focus only when it is shown
            if (proxima != CMBTIPO_OPFI || FRAPAG->isVisibleTo(this)) SetFocus(proxima);
            break;
        case DestinoTecla::Descarta:
            KeyAscii = 0;
            break;
        // A double comma gets no treatment of its own in these boxes: the key goes through as an
        // ordinary one.
        case DestinoTecla::Passa:
        case DestinoTecla::VirgulaDupla:
            break;
    }
}

// Goes through the boxes in a fixed order and stops at the first unreadable one, so the user gets
// one message, with the focus on the box it concerns. It sets G_VER on failure but does not clear
// it on success; CONSISTE clears it beforehand, and MOSTRAR_VALOR goes by the answer alone.
bool FINANCEIRO_SUBFRMFRETE::valoresNumericos()
{
    for (CaixaTexto* caixa : {TXTFRETE, TXTSEGURADO, TXTSEGURO, TXTENTREGA}) {
        if (VALOR_FRETE_LEGIVEL(caixa->text())) continue;
        mensagem(plataforma::regras::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, ATENCAO);
        SetFocus(caixa);
        G_VER = QStringLiteral("VER");
        return false;
    }
    return true;
}

// Enter in an amount box: the payment section follows the total counted so far.
void FINANCEIRO_SUBFRMFRETE::enterValor()
{
    // VL_TOTAL changes only in MOSTRAR_VALOR, which runs when a box loses the focus. On Enter in
    // the first amount typed, the total is therefore still zero and the section hides; leaving the
    // box counts the amount, and a later Enter with a total other than zero shows the section.
    FRAPAG->setVisible(!VL_TOTAL.zero());
}

void FINANCEIRO_SUBFRMFRETE::Form_Load()
{
    armadilha("Form_Load", [this] {
        // This label and LBLPROCESSO must be set before INICIAR_TELA, whose steps do their work
        // only when they read INICIAR there.
        LBLOPERACAOFRETE->setText(INICIAR);
        G_FORM_ATUAL = QStringLiteral("FRETE");
        // Copied at once, because G_CONTEXTO is shared and CMBPOSICAO_Click later writes
        // "TRANSPORTE" into it. The opener is looked up from this label, at the opening and at the
        // confirmation.
        LBLENTRFORM->setText(G_CONTEXTO);
        LBLPROCESSO->setText(INICIAR);
        INICIAR_TELA();
    });
}

// The opener's own call before it shows the dialog (repeatable: the screen stays the same).
void FINANCEIRO_SUBFRMFRETE::aoAbrir()
{
    // over the screen that opens it, each time
    centralizar(9120, 7440);
    INICIAR_TELA();
}

void FINANCEIRO_SUBFRMFRETE::INICIAR_TELA()
{
    // The order counts. The fields are emptied first, then MOSTRAR_OBJETOS brings the opener's
    // modality and payer, and only then can CARREGAR_COMBO filter the carriers by LBLcFRETE.
    armadilha("INICIAR_TELA", [this] {
        LIMPAR_CAMPOS();
        IDENTIFICAR_FORMULARIO();
        MOSTRAR_OBJETOS();
        CARREGAR_COMBO();
    });
}

void FINANCEIRO_SUBFRMFRETE::IDENTIFICAR_FORMULARIO()
{
    armadilha("IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_FRETE.valor());
        // Set before LBLSEL, whose text is looked up by the number read back from this label.
        LBLPSE->setText(PSE_FRETE.texto());
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(LBLPSE->text().toLongLong()));
    });
}

void FINANCEIRO_SUBFRMFRETE::LIMPAR_CAMPOS()
{
    armadilha("LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* c : {TXTENTREGA, TXTFRETE, TXTSEGURADO, TXTSEGURO}) c->clear();
        LBLVLTRANSPORTE->clear();
        // Only the chosen text is emptied here; the lists are renewed in CARREGAR_COMBO.
        for (Combo* c : {CMBFORMA_OPFI, CMBTIPO_OPFI, CMBOPERACAO_FINANCEIRA, CMBTRANSPORTADORA}) c->setTextValue({});
        LBLcTP->clear();
        LBLFFRETE->clear();
        // The numbers must go together with the texts: enterValor decides by VL_TOTAL, and a total
        // left from an earlier use would show the payment section over empty boxes.
        VL_FRETE = VL_SEGURADO = VL_SEGURO = VL_ENTREGA = VL_TOTAL = Decimal();
    });
}

void FINANCEIRO_SUBFRMFRETE::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [this] {
        if (LBLPROCESSO->text() != INICIAR) return;
        // Emptied even when no payer code came from the opener. The list then stays empty instead
        // of offering carriers that belong to another payer.
        CMBTRANSPORTADORA->Clear();
        if (!LBLcFRETE->text().isEmpty())
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBTRANSPORTADORA, QStringLiteral("SIS_RS_TRANSPORTADORA"),
                                                   QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("cFRETE"),
                                                   *LBLcFRETE);
        CMBPOSICAO->Clear();
        CMBPOSICAO->AddItem(GERAR_DESPESA);
        CMBPOSICAO->AddItem(GERAR_CONTROLE);
        // The starting position generates no expense, so CONSISTE does not ask for payment terms
        // unless the user changes it.
        CMBPOSICAO->setTextValue(GERAR_CONTROLE);
        CMBTIPO_OPFI->Clear();
        for (const char* t : {"INCLUSO N.FISCAL", "A VISTA", "A PRAZO", "PARCELADO", "FATURA", "ACERTO"})
            CMBTIPO_OPFI->AddItem(QString::fromLatin1(t));
        CMBTIPO_OPFI->setTextValue({});  // listed, none chosen
        services::CARREGAR_COMBO_TABELA(*CMBFORMA_OPFI, QStringLiteral("ztr_prazodias"), QStringLiteral("DIAS"));
    });
}

void FINANCEIRO_SUBFRMFRETE::MOSTRAR_OBJETOS()
{
    // Everything is hidden first and only the opening set is shown again. The amounts wait for
    // MOSTRAR_VALOR, the payment section for the position or an Enter in an amount box, and the
    // explanation for a carrier or a position.
    armadilha("MOSTRAR_OBJETOS", [this] {
        // the help line's frame comes and goes with it: never an empty "AJUDA"
        for (QWidget* w : std::initializer_list<QWidget*>{FRAVALORES, FRAPAG, LBLAJUDA, FRAAJUDA, FRAPOSICAO, FRAFRETE,
                                                          FRATRANSPORTADORA, FRAMSG})
            w->hide();
        if (LBLOPERACAOFRETE->text() != INICIAR) return;
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAFRETE, FRAPOSICAO, FRATRANSPORTADORA, LBLAJUDA, FRAAJUDA})
            w->show();
        LBLAJUDA->setText(
            QStringLiteral("SELECIONE A TRANSPORTADORA E SIGA AS INSTRUÇOES , OU TECLE CANCELAR PARA SAIR DESTA TELA"));
        FRAFRETE->setTitle(QStringLiteral("CALCULO DO FRETE FATURAMENTO"));
        // Disabling the frame disables the combos inside it: the modality and the payer are the
        // opener's and can only be read here.
        FRAFRETE->setEnabled(false);
        // the opener's modality and freight payer
        const ChamadorFrete* chamador = CHAMADOR_FRETE(LBLENTRFORM->text());
        // An opener without a row, or whose row does not ask for the copy, leaves the modality and
        // payer labels as they are.
        if (!chamador || !chamador->copiaNaAbertura) return;
        const Form& tela = Registro::telaPorNome(QString::fromLatin1(chamador->tela));
        // The copy goes by name, so each control listed in COPIA_ABERTURA must have the same name
        // on the opener and on this dialog.
        for (const char* nome : COPIA_ABERTURA)
            definirLegenda(QString::fromLatin1(nome), tela.legenda(QString::fromLatin1(nome)));
    });
}

void FINANCEIRO_SUBFRMFRETE::MOSTRAR_BOTOES()
{
    armadilha("MOSTRAR_BOTOES", [this] {
        BtCancel->hide();
        BtConfirmar->hide();
        if (LBLOPERACAOFRETE->text() == INICIAR) BtCancel->hide();
    });
}

void FINANCEIRO_SUBFRMFRETE::CONSISTE()
{
    armadilha("CONSISTE", [this] {
        // Cleared first, so that a "VER" left by an earlier check, here or on another screen, does
        // not refuse good data. After the call an empty G_VER means accepted.
        G_VER.clear();
        if (!valoresNumericos()) return;
        // Answers nothing, so "return falhar(...)" both reports the problem and ends the checks:
        // the user sees one message at a time, with the focus on the control to fill in.
        auto falhar = [this](const char* texto, QWidget* foco) {
            mensagem(QString::fromUtf8(texto), OK_SOMENTE | INFORMACAO, ATENCAO);
            SetFocus(foco);
            G_VER = QStringLiteral("VER");
        };
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMODALIDADE_FRETE, *LBLMODFRETE,
                                                      QStringLiteral("Modalidade de Frete")) ||
            !services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBNOME_FRETE, *LBLcFRETE, QStringLiteral("Conta do Frete"))) {
            G_VER = QStringLiteral("VER");
            return;
        }
        // With freight on the issuer or the addressee, a carrier's code is the only further
        // demand, and the checks end there whatever the position. Any other modality, or one that
        // gives no code, goes on to the payment terms.
        const auto modalidade = CODIGO_FRETE(LBLMODFRETE->text());
        if (modalidade && (*modalidade == services::MODFRETE_EMITENTE.valor() ||
                           *modalidade == services::MODFRETE_DESTINATARIO.valor())) {
            if (LBLcTP->text().isEmpty()) falhar("POR FAVOR INFORMAR A TRANSPORTADORA !", CMBTRANSPORTADORA);
            return;
        }
        // Payment terms are needed only to generate an expense; with GERAR CONTROLE the entries
        // are accepted at this point.
        if (CMBPOSICAO->text() != GERAR_DESPESA) return;
        if (CMBTIPO_OPFI->text().trimmed().isEmpty())
            return falhar("FAVOR INFORMAR O TIPO DE PAGAMENTO !", CMBTIPO_OPFI);
        if (CMBFORMA_OPFI->text().trimmed().isEmpty())
            return falhar("FAVOR INFORMAR A FORMA DE PAGAMENTO !", CMBFORMA_OPFI);
        if (CMBOPERACAO_FINANCEIRA->text().trimmed().isEmpty())
            return falhar("FAVOR INFORMAR O PAGAMENTO !", CMBOPERACAO_FINANCEIRA);
        // A masked box without a date still holds its mask, so it is compared with the mask's own
        // blank text and not with an empty one.
        if (MSKDT_VCTO->text() == MSKDT_VCTO->textoVazio())
            return falhar("FAVOR INFORMAR A DATA DO VENCIMENTO !", MSKDT_VCTO);
    });
}

void FINANCEIRO_SUBFRMFRETE::BtConfirmar_Click()
{
    armadilha("BtConfirmar_Click", [this] {
        CONSISTE();
        // CONSISTE returns nothing; its verdict is in the shared G_VER and must be read before
        // other code can write there.
        if (G_VER == QLatin1String("VER")) return;
        ATUALIZAR_TELA_CHAMADORA();
    });
}

// The carrier handed back to the opener, as its context's row says; the dialog then closes.
void FINANCEIRO_SUBFRMFRETE::ATUALIZAR_TELA_CHAMADORA()
{
    armadilha("ATUALIZAR_TELA_CHAMADORA", [this] {
        if (const ChamadorFrete* chamador = CHAMADOR_FRETE(LBLENTRFORM->text())) {
            Form& tela = Registro::telaPorNome(QString::fromLatin1(chamador->tela));
            // Only the carrier's name and code go back, set by name, so the opener must have
            // labels called LBLTRANSPORTADORA and LBLcTP.
            tela.definirLegenda(QStringLiteral("LBLTRANSPORTADORA"), CMBTRANSPORTADORA->text());
            tela.definirLegenda(QStringLiteral("LBLcTP"), LBLcTP->text());
            // The row's two flags can only reveal a label of the opener; when they are false its
            // visibility is left alone.
            if (chamador->mostraTransportadora) tela.definirVisivel(QStringLiteral("LBLTRANSPORTADORA"), true);
            if (chamador->mostraCodigo) tela.definirVisivel(QStringLiteral("LBLcTP"), true);
        }
        // Stands outside the condition: with an opener that has no row the dialog still closes,
        // and nothing is handed back.
        Unload();
    });
}

// Cancel: none of this program's openers has anything cleared.
void FINANCEIRO_SUBFRMFRETE::BtCancel_Click()
{
    armadilha("BtCancel_Click", [this] { Unload(); });
}

void FINANCEIRO_SUBFRMFRETE::CMBTRANSPORTADORA_Click()
{
    armadilha("CMBTRANSPORTADORA_Click", [this] {
        // An emptied combo has no carrier to look up, so neither the code nor the frames change.
        if (CMBTRANSPORTADORA->text().isEmpty()) return;
        if (const auto t = BUSCAR_TRANSPORTADORA_FRETE(CMBTRANSPORTADORA->text())) {
            LBLcTP->setText(t->CRS);
            if (t->FFRETE) LBLFFRETE->setText(*t->FFRETE);
        }
        // Brings in the amounts, or leaves them hidden, according to the modality and payer, and
        // takes the opening help line away before the explanation is shown.
        MOSTRAR_VALOR();
        BtConfirmar->show();
        FRAMSG->show();
        // Not every pair of modality and payer has an explanation; without one the text stays as
        // it is.
        if (const auto explicacao = EXPLICAR_MODALIDADE(LBLMODFRETE->text(), LBLcFRETE->text()))
            LBLMSG->setText(*explicacao);
    });
}

void FINANCEIRO_SUBFRMFRETE::MOSTRAR_VALOR()
{
    armadilha("MOSTRAR_VALOR", [this] {
        // an amount that is no number is neither read as its digits nor shown as 0,00
        if (!valoresNumericos()) return;
        // from here the modality's explanation guides the user
        LBLAJUDA->hide();
        FRAAJUDA->hide();
        // freight the carrier settles with the customer: no amount to ask, no expense to generate
        const bool semValores = FRETE_ENTRE_TRANSPORTADORA_E_CLIENTE(LBLMODFRETE->text(), LBLcFRETE->text());
        // Modality and payer are judged together, so the frame comes and goes with the pair copied
        // from the opener.
        FRAVALORES->setVisible(!semValores);
        // All four texts are read before any box is rewritten, so the total and the texts set
        // further down come from the same reading.
        const ValoresFrete v =
            CALCULAR_VALORES_FRETE(TXTFRETE->text(), TXTSEGURADO->text(), TXTSEGURO->text(), TXTENTREGA->text());
        const auto modalidade = CODIGO_FRETE(LBLMODFRETE->text());
        if (semValores) {
            // Locking the frame and forcing GERAR CONTROLE belong together: the user cannot turn
            // back to an expense, and CONSISTE then asks for no payment terms.
            FRAPOSICAO->setEnabled(false);
            CMBPOSICAO->setTextValue(GERAR_CONTROLE);
        }
        // Freight on the issuer locks the amounts as well, but does not hide them: whether they
        // are seen was settled above by the pair of modality and payer.
        if (modalidade && *modalidade == services::MODFRETE_EMITENTE.valor()) {
            FRAVALORES->setEnabled(false);
            FRAPOSICAO->setEnabled(false);
            CMBPOSICAO->setTextValue(GERAR_CONTROLE);
        }
        // The numbers are kept besides the texts because enterValor tests VL_TOTAL without reading
        // the boxes again.
        VL_FRETE = v.VL_FRETE;
        VL_SEGURADO = v.VL_SEGURADO;
        VL_SEGURO = v.VL_SEGURO;
        VL_ENTREGA = v.VL_ENTREGA;
        VL_TOTAL = v.VL_TOTAL;
        TXTFRETE->setText(v.TXTFRETE);
        TXTENTREGA->setText(v.TXTENTREGA);
        TXTSEGURADO->setText(v.TXTSEGURADO);
        TXTSEGURO->setText(v.TXTSEGURO);
        LBLVLTRANSPORTE->setText(v.LBLVLTRANSPORTE);
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBPOSICAO_Click()
{
    armadilha("CMBPOSICAO_Click", [this] {
        if (CMBPOSICAO->text().isEmpty()) return;
        // Both frames are hidden before one is shown, so a change of position replaces the
        // explanation with the payment section or the reverse, and a text that is neither position
        // shows none.
        FRAPAG->hide();
        FRAMSG->hide();
        if (CMBPOSICAO->text() == GERAR_DESPESA) {
            // no expense screen is opened from here: the payment section is filled in place
            FRAPAG->show();
            G_CONTEXTO = QStringLiteral("TRANSPORTE");
        } else if (CMBPOSICAO->text() == GERAR_CONTROLE) {
            FRAMSG->show();
        }
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBTIPO_OPFI_Click()
{
    armadilha("CMBTIPO_OPFI_Click", [this] {
        if (CMBTIPO_OPFI->text().isEmpty()) return;
        // Must come first: the filter of the payment forms and the branches further down read the
        // type's code from this label.
        LBLtOpfi->setText(codigoPorTexto(CMBTIPO_OPFI, "FINZTR_OPFI_TIPO", "TIPO_OPFI", "tOpfi"));
        // The operation and the form chosen under the former type need not exist under the new
        // one, so both are emptied, and the operation's code with them.
        CMBOPERACAO_FINANCEIRA->setTextValue({});
        CMBFORMA_OPFI->setTextValue({});
        LBLOpfi->clear();
        // An earlier choice may have locked these two combos; they are opened again before the
        // branch for the new type decides.
        CMBFORMA_OPFI->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        FRAOPFI_PARCELA->hide();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBFORMA_OPFI, QStringLiteral("FINZTR_OPFI_FORMA"),
                                               QStringLiteral("FORMA_OPFI"), QStringLiteral("tOpfi"), *LBLtOpfi);
        const QString tipo = LBLtOpfi->text();
        if (plataforma::Codigo::lido(tipo) == TOPFI_A_VISTA) {
            // A cash payment has one form, so it is filled in and locked; the user still picks the
            // operation from the "P_AV" list.
            CMBFORMA_OPFI->setTextValue(QStringLiteral("A VISTA"));
            CMBFORMA_OPFI->setEnabled(false);
            services::CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(*CMBOPERACAO_FINANCEIRA, QStringLiteral("P_AV"));
        } else if (plataforma::Codigo::lido(tipo) == TOPFI_FATURADO) {
            // The invoiced type leaves both combos open: the form comes from the filtered list and
            // the operation from "P_AP".
            services::CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(*CMBOPERACAO_FINANCEIRA, QStringLiteral("P_AP"));
        } else if (plataforma::Codigo::lido(tipo) == TOPFI_PARCELADO) {
            FRAOPFI_PARCELA->show();
            CMBPARCELA->Clear();
            // Offers "2 PARCELA" to "6 PARCELA". CMBPARCELA_Click rebuilds the same texts to find
            // the number, so the wording and the limits must agree in both places.
            for (int n = 2; n <= 6; ++n) CMBPARCELA->AddItem(QStringLiteral("%1 PARCELA").arg(n));
            CMBPARCELA->setTextValue(QStringLiteral("2 PARCELA"));
            // Called directly so that LBLTpar and the list of terms fit the preset two instalments
            // before the user touches the combo.
            CMBPARCELA_Click();
            CMBFORMA_OPFI->setEnabled(true);
            CMBFORMA_OPFI->setTextValue(QStringLiteral("PARCELADO"));
            CMBFORMA_OPFI->setEnabled(false);
            services::CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(*CMBOPERACAO_FINANCEIRA, QStringLiteral("P_PA"));
            CMBOPERACAO_FINANCEIRA->setEnabled(true);
        } else {
            // For a type with any other code, the form and the operation bear the type's own name:
            // with "ACERTO", if its code is none of the three above, both read "ACERTO". They are
            // locked, and the operation's handler is called to look up its code.
            CMBFORMA_OPFI->setTextValue(CMBTIPO_OPFI->text());
            CMBFORMA_OPFI->setEnabled(false);
            CMBOPERACAO_FINANCEIRA->setTextValue(CMBTIPO_OPFI->text());
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
            CMBOPERACAO_FINANCEIRA_Click();
        }
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBFORMA_OPFI_Click()
{
    armadilha("CMBFORMA_OPFI_Click", [this] {
        if (CMBFORMA_OPFI->text().isEmpty()) return;
        // Looked up by the form's text alone; the type takes no part in the search.
        LBLfOpfi->setText(codigoPorTexto(CMBFORMA_OPFI, "FINZTR_OPFI_FORMA", "FORMA_OPFI", "fOpfi"));
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBOPERACAO_FINANCEIRA_Click()
{
    armadilha("CMBOPERACAO_FINANCEIRA_Click", [this] {
        if (CMBOPERACAO_FINANCEIRA->text().isEmpty()) return;
        // The instalments depend on the payment type and not on the operation, so the frame is
        // hidden first and returns only when LBLtOpfi still holds the code for payment in
        // instalments.
        FRAOPFI_PARCELA->hide();
        LBLOpfi->setText(codigoPorTexto(CMBOPERACAO_FINANCEIRA, "FINZTR_OPFI", "OPERACAO_FINANCEIRA", "Opfi",
                                        core::Linhas::SemSituacao));
        if (plataforma::Codigo::lido(LBLtOpfi->text()) == TOPFI_PARCELADO) FRAOPFI_PARCELA->show();
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBPARCELA_Click()
{
    armadilha("CMBPARCELA_Click", [this] {
        const QString texto = CMBPARCELA->text();
        if (texto.isEmpty()) return;
        // "4 PARCELA" matches at n = 4 and puts "4" into LBLTpar; the list of terms is then
        // filtered by tPAR = 4. The label must be written before that filter reads it.
        for (int n = 2; n <= 6; ++n)
            if (texto == QStringLiteral("%1 PARCELA").arg(n)) LBLTpar->setText(QString::number(n));
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBPRAZO_OPFI, QStringLiteral("finztr_opfi_PRAZO_FATURA"),
                                               QStringLiteral("PRAZO_OPFI"), QStringLiteral("tPAR"), *LBLTpar);
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBPRAZO_OPFI_Click()
{
    armadilha("CMBPRAZO_OPFI_Click", [this] {
        if (CMBPRAZO_OPFI->text().isEmpty()) return;
        // Keeps the code of the chosen term; the list it was chosen from depends on the number of
        // instalments in LBLTpar.
        LBLpOpfi->setText(codigoPorTexto(CMBPRAZO_OPFI, "finztr_opfi_PRAZO_FATURA", "PRAZO_OPFI", "pOpfi"));
    });
}

void FINANCEIRO_SUBFRMFRETE::CMBNOME_FRETE_Click()
{
    // Nothing follows from a choice here: the payer is the opener's, and its frame is disabled
    // while the dialog is in use.
    armadilha("CMBNOME_FRETE_Click", [] {});
}

}  // namespace dialogs
