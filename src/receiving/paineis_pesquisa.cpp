/*
 * Builds and runs the party and date search panels that several screens share, and holds small
 * settings for a product panel and a stock grid. The state of the search lives in the controls and
 * in labels found by name on the form: choosing a party writes its codes there, choosing a date
 * mode shows its boxes, and the screen's ATUALIZAR_PESQUISA is called so that it can gather the
 * result through preencher or tempo. The panels must be created before values are offered or read.
 * The handlers run inside a trap whose error codes and names the options may replace.
 */
#include "paineis_pesquisa.h"

#include "folhas_rmr.h"
#include "TelaProtocolo.h"

#include "services/combos.h"
#include "services/datas.h"
#include "services/razao_social.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// Sets the box's own mask again, which is how a box is brought back to its untouched state
// whatever mask it has.
void PaineisPesquisaRmr::esvaziar(Mascara& caixa)
{
    caixa.setMaskValue(caixa.Mask());
}

// The form is kept by reference and the handlers capture this object, so it must outlive their
// events and stay at one address.
PaineisPesquisaRmr::PaineisPesquisaRmr(Form& tela, Opcoes opcoes) : tela_(tela), opcoes_(std::move(opcoes)) {}

// Creates a control, places it and registers it with the form. The Qt parent owns it, so the
// members are plain pointers that nothing here deletes.
template <class T>
T* PaineisPesquisaRmr::controle(const char* nome, int esquerda, int topo, int largura, int altura, QWidget* pai)
{
    T* c = new T(pai);
    // Without this name rotulo() could not find the label, and escrever() would silently write
    // nothing.
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(px(esquerda), px(topo), px(largura), px(altura));
    tela_.registrarControle(c);
    return c;
}

std::pair<QString, QString> PaineisPesquisaRmr::registroDoErro(const char* codigo, const char* procedimento) const
{
    const char* padrao = codigo;
    // An entry matches by the procedure name as the handler passes it, or by the panel's code,
    // kept in `padrao` because `codigo` may already be replaced. The last match wins. Names
    // compare exactly, including the trailing space LBLINICIO_Click passes.
    for (const auto& [nome, proprio] : opcoes_.codigos)
        if (qstrcmp(nome, procedimento) == 0 || qstrcmp(nome, padrao) == 0) codigo = proprio;
    if (opcoes_.nomesProprios) {
        // Here the code decides the name. CMBFILTRO_KeyPress passes F-0248-00532 with the name
        // CMBFILTRO_Click, and with nomesProprios on it is reported as CMBFILTRO_KeyPress.
        static const std::pair<const char*, const char*> PROPRIOS[] = {{"F-0248-00532", "CMBFILTRO_KeyPress"},
                                                                       {"F-0248-00536", "CMBANO_KeyPress"},
                                                                       {"F-0248-00542", "LBLINICIO_Click"}};
        for (const auto& [doPainel, proprio] : PROPRIOS)
            if (qstrcmp(doPainel, padrao) == 0) procedimento = proprio;
    }
    return {QString::fromUtf8(codigo), QString::fromUtf8(procedimento)};
}

// The handlers pass the panel's standard code and name; the replacement happens here, in one
// place, before the body runs.
void PaineisPesquisaRmr::trap(const char* codigo, const char* procedimento, const std::function<void()>& corpo)
{
    const auto [proprio, nome] = registroDoErro(codigo, procedimento);
    ui::trap(&tela_, proprio, nome, corpo);
}

// Null when the form has no label of that name. escrever() then does nothing, so a screen may go
// without labels it does not use.
PaineisPesquisaRmr::Rotulo* PaineisPesquisaRmr::rotulo(const char* nome) const
{
    return tela_.findChild<Rotulo*>(QString::fromLatin1(nome));
}

void PaineisPesquisaRmr::escrever(const char* nome, const QString& texto) const
{
    if (Rotulo* r = rotulo(nome)) r->setText(texto);
}

// The entry frame and the frame of the chosen party share one place and size, so code that shows
// one must hide the other. The kind's label starts 1240 below `y`, just clear of frames 1200 high.
void PaineisPesquisaRmr::criarParte(QWidget* pai, int x, int y)
{
    FRARAZAOSOCIAL = controle<Moldura>("FRARAZAOSOCIAL", x, y, 5640, 1200, pai);
    FRARAZAOSOCIAL->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    FRAMOSTRARRS = controle<Moldura>("FRAMOSTRARRS", x, y, 5640, 1200, pai);
    FRAMOSTRARRS->setTitle("RAZAO SOCIAL SELECIONADA");
    FRAMOSTRARRS->hide();
    CMBTIPORAZAO = controle<Combo>("CMBTIPORAZAO", 120, 300, 1800, 315, FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = controle<Combo>("CMBRAZAOSOCIAL", 120, 720, 5400, 315, FRARAZAOSOCIAL);
    LBLRAZAOSOCIAL = controle<Rotulo>("LBLRAZAOSOCIAL", 120, 300, 5400, 800, FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setWordWrap(true);
    // the party kind stays in sight below the frames, also once the chosen name hides its combo
    LBLTIPORS = controle<Rotulo>("LBLTIPORS", x, y + 1240, 2700, 285, pai);
    const auto mostrarTipo = [this] {
        const QString tipo = CMBTIPORAZAO->text();
        LBLTIPORS->setText(tipo.isEmpty() ? QStringLiteral("TIPO RS :") : QStringLiteral("TIPO RS : ") + tipo);
    };
    // Called once by hand, because the signal comes only with a change and the label would start
    // blank.
    mostrarTipo();
    // The label is the connection's context object, so the connection ends when the label is
    // destroyed.
    QObject::connect(CMBTIPORAZAO, &QComboBox::currentTextChanged, LBLTIPORS, mostrarTipo);

    CMBTIPORAZAO->Click = [this] { CMBTIPORAZAO_Click(); };
    CMBTIPORAZAO->KeyPress = [this](int& k) { CMBTIPORAZAO_KeyPress(k); };
    CMBRAZAOSOCIAL->Click = [this] { CMBRAZAOSOCIAL_Click(); };
    LBLRAZAOSOCIAL->Click = [this] { LBLRAZAOSOCIAL_Click(); };
    LBLTIPORS->Click = [this] { LBLTIPORS_Click(); };
}

void PaineisPesquisaRmr::criarDatas(QWidget* pai, int x, int y)
{
    FRADATAS = controle<Moldura>("FRADATAS", x, y, 11280, 1300, pai);
    FRADATAS->setTitle("TEMPO");
    // Each entry holds the address of a member pointer, which lets one loop create the labels and
    // store them in the members.
    const struct {
        Rotulo** membro;
        const char* nome;
        int x, w;
        const char* legenda;
        int y;
    } rotulos[] = {{&LBLMFILTRAR, "LBLMFILTRAR", 120, 1600, "Filtrar Por Data", 300},
                   {&LBLMSEL, "LBLMSEL", 3720, 1600, "Opcoes de Filtro ", 300},
                   {&LBLMDATA, "LBLMDATA", 120, 1300, "DATA", 780},
                   {&LBLINICIO, "LBLINICIO", 3120, 900, "INICIO:", 780},
                   {&LBLFIM, "LBLFIM", 5700, 700, "FIM.:", 780}};
    for (const auto& r : rotulos) {
        // a screen with its own caption has it where "Filtrar Por Data" stands, and no second one
        const bool propria = opcoes_.legendaColunas && r.membro == &LBLMFILTRAR;
        // LBLMSEL is not created in this case, which is why its Click is wired below only when the
        // screen has no caption of its own.
        if (opcoes_.legendaColunas && r.membro == &LBLMSEL) continue;
        *r.membro = controle<Rotulo>(propria ? opcoes_.legendaColunas->nome : r.nome, r.x, r.y, r.w, 285, FRADATAS);
        (*r.membro)->setText(propria ? QString::fromUtf8(opcoes_.legendaColunas->texto) : QString::fromLatin1(r.legenda));
    }
    CMBFILTRO = controle<Combo>("CMBFILTRO", 1740, 260, 1900, 315, FRADATAS);
    CMBDATA = controle<Combo>("CMBDATA", 5340, 260, 1900, 315, FRADATAS);
    CMBANO = controle<Combo>("CMBANO", 7340, 260, 1100, 315, FRADATAS);
    CMBPB = controle<Combo>("CMBPB", 8540, 260, 1100, 315, FRADATAS);
    MSKDATA = controle<Mascara>("MSKDATA", 1500, 740, 1500, 315, FRADATAS);
    MSKDATAINICIO = controle<Mascara>("MSKDATAINICIO", 4080, 740, 1500, 315, FRADATAS);
    MSKDATAFIM = controle<Mascara>("MSKDATAFIM", 6480, 740, 1500, 315, FRADATAS);
    // The period's boxes keep this mask; MSKDATA gets its mask from the mode, in CMBDATA_Click.
    for (Mascara* data : {MSKDATAINICIO, MSKDATAFIM}) data->setMaskValue("##/##/####");
    ocultarEntradasData();

    CMBFILTRO->Click = [this] { CMBFILTRO_Click(); };
    CMBFILTRO->KeyPress = [this](int& k) { CMBFILTRO_KeyPress(k); };
    CMBDATA->Click = [this] { CMBDATA_Click(); };
    CMBDATA->KeyPress = [this](int& k) { CMBDATA_KeyPress(k); };
    CMBANO->Click = [this] { CMBANO_Click(); };
    CMBANO->KeyPress = [this](int& k) { CMBANO_KeyPress(k); };
    CMBPB->Click = [this] { CMBPB_Click(); };
    CMBPB->KeyPress = [this](int& k) { CMBPB_KeyPress(k); };
    if (opcoes_.legendaColunas) {
        LBLMFILTRAR->Click = [this] { legendaColunas_Click(); };
    } else {
        LBLMFILTRAR->Click = [this] { LBLMFILTRAR_Click(); };
        LBLMSEL->Click = [this] { LBLMSEL_Click(); };
    }
    LBLMDATA->Click = [this] { LBLMDATA_Click(); };
    LBLINICIO->Click = [this] { LBLINICIO_Click(); };
    LBLFIM->Click = [this] { LBLFIM_Click(); };
    MSKDATA->KeyPress = [this](int& k) { MSKDATA_KeyPress(k); };
    MSKDATA->LostFocus = [this] { MSKDATA_LostFocus(); };
    MSKDATAINICIO->KeyPress = [this](int& k) { MSKDATAINICIO_KeyPress(k); };
    MSKDATAINICIO->LostFocus = [this] { MSKDATAINICIO_LostFocus(); };
    MSKDATAFIM->KeyPress = [this](int& k) { MSKDATAFIM_KeyPress(k); };
    MSKDATAFIM->LostFocus = [this] { MSKDATAFIM_LostFocus(); };
    // With this option the search refreshes at each change in a box, so preencher may read a date
    // that is only half typed.
    if (opcoes_.reoferecerAoDigitarData)
        for (Mascara* caixa : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
            caixa->Change = [this] {
                if (opcoes_.ATUALIZAR_PESQUISA) opcoes_.ATUALIZAR_PESQUISA();
            };
}

// A null choice leaves the kind open and empties the party names. With a kind, the click handler
// is called directly to load its names.
void PaineisPesquisaRmr::oferecerTipos(std::initializer_list<const char*> tipos, const char* escolhido)
{
    CMBTIPORAZAO->Clear();
    for (const char* t : tipos) CMBTIPORAZAO->AddItem(QString::fromUtf8(t));
    CMBTIPORAZAO->setTextValue(escolhido ? QString::fromUtf8(escolhido) : QString());
    if (escolhido) CMBTIPORAZAO_Click();
    else CMBRAZAOSOCIAL->Clear();
}

// Ends in CMBFILTRO_Click, which refills the modes and chooses none, so offering columns also
// drops the date condition. The search is not refreshed here.
void PaineisPesquisaRmr::oferecerColunas(std::initializer_list<const char*> colunas, const char* escolhida)
{
    CMBFILTRO->Clear();
    for (const char* c : colunas) CMBFILTRO->AddItem(QString::fromUtf8(c));
    CMBFILTRO->setTextValue(QString::fromUtf8(escolhida));
    CMBFILTRO_Click();
}

// Needs both panels created. It changes only what is in sight; the codes in the labels stay as
// they were.
void PaineisPesquisaRmr::mostrarEntrada()
{
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLTIPORS->show();
    FRADATAS->show();
}

// Fills the party and date fields only; option, type, sector, product, order and the list switches
// stay as the caller set them.
void PaineisPesquisaRmr::preencher(FiltroListaRmr& f) const
{
    f.IDtRS = tela_.legenda("LBLIDtRS");
    f.CRS = tela_.legenda("LBLCRS");
    f.CMZ = tela_.legenda("LBLCMZ");
    // Judged by the text in the combo, not by the party code in LBLCRS.
    f.razaoEscolhida = !CMBRAZAOSOCIAL->text().isEmpty();
    // The label must hold exactly this text. The panel's handlers only blank it, so without an
    // outside write the search stays on the party itself.
    f.matrizFilial = tela_.legenda("LBLTIPOCST_RS") == QLatin1String("MATRIZ + FILIAL");
    f.filtroData = CMBFILTRO->text();
    f.tipoData = CMBDATA->text();
    f.data = MSKDATA->text();
    f.dataInicio = MSKDATAINICIO->text();
    f.dataFim = MSKDATAFIM->text();
}

// Hands over the texts as they stand in the boxes, unfinished dates included; judging them is left
// to CONSISTE_TEMPO.
FiltroTempo PaineisPesquisaRmr::tempo() const
{
    return {CMBFILTRO->text(), CMBDATA->text(), MSKDATA->text(), MSKDATAINICIO->text(), MSKDATAFIM->text()};
}

// ---------------------------------------------------------------------------------------------
// Party

void PaineisPesquisaRmr::CMBTIPORAZAO_Click()
{
    // its callers' traps report an error; the user's own choice runs it under this one
    trap("999999", "CMBTIPORAZAO_Click", [this] {
        // An empty kind changes nothing, so party names loaded earlier stay in the combo.
        if (CMBTIPORAZAO->text().isEmpty()) return;
        // Runs before the kind's code is looked up because it blanks LBLIDtRS as well; in the
        // other order the code just written would be lost.
        if (opcoes_.tipoLimpaParte) {
            FRAMOSTRARRS->hide();
            FRARAZAOSOCIAL->show();
            for (const char* r : {"LBLCRS", "LBLIDcRS", "LBLCMZ", "LBLMATRIZ", "LBLESPECIE", "LBLTIPOCST_RS"})
                escrever(r, {});
            LBLRAZAOSOCIAL->clear();
        }
        if (opcoes_.tipoAoEscolherTipo)
            escrever("LBLIDtRS",
                     QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
        // Only under this option does EMPRESA load the establishments; otherwise it is treated
        // like the other kinds.
        if (opcoes_.empresaSaoEstabelecimentos && CMBTIPORAZAO->text() == QLatin1String("EMPRESA"))
            services::CARREGAR_COMBO_EMPRESAS(*CMBRAZAOSOCIAL);
        else services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
    });
}

// A key set to 0 is discarded, so the kind can be picked from the list but not typed.
void PaineisPesquisaRmr::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    trap(opcoes_.erroTeclaTipo, "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

// For a party found, the order is: write its codes, let the branch picker change them, swap the
// frames, refresh. The refresh comes last because the search reads the labels the earlier steps
// write.
void PaineisPesquisaRmr::CMBRAZAOSOCIAL_Click()
{
    trap(opcoes_.erroRazaoSocial, "CMBRAZAOSOCIAL_Click", [this] {
        // Without a name the focus goes back to the combo and the labels keep what they held.
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            tela_.SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // a branch choice of an earlier party never narrows this one; the headquarters code is
        // replaced only by a party that has one
        escrever("LBLTIPOCST_RS", {});
        const ParteEscolhida parte = BUSCAR_PARTE_DO_FILTRO(CMBTIPORAZAO->text(), CMBRAZAOSOCIAL->text());
        if (parte.encontrada) {
            escrever("LBLCRS", parte.CRS);
            escrever("LBLIDtRS", parte.IDtRS);
            escrever("LBLIDcRS", parte.IDcRS);
            // A class that is no number counts as 0, which never opens the branch picker.
            IDcRS = plataforma::regras::inteiro(parte.IDcRS).value_or(0);
            if (!parte.CMZ_nulo) escrever("LBLCMZ", parte.CMZ);
            else if (opcoes_.cmzNuloLimpa) escrever("LBLCMZ", {});
            escrever("LBLMATRIZ", parte.RAZAO_SOCIAL);
            LBLRAZAOSOCIAL->setText(parte.RAZAO_SOCIAL);
            // a headquarters: the branch picker writes the branch chosen back
            if (IDcRS == 3) {
                // Set before the picker opens, so that the process is already in place when it
                // starts.
                if (opcoes_.processoAoSeletor) G_PROCESSO = tela_.legenda("LBLPROCESSO");
                abrirDialogo(tela_, "SIS_SUBFRMFILIAL");
            }
        } else if (opcoes_.limparNaoEncontrada) {
            // no earlier party narrows the search under a name that names none
            IDcRS = 0;
            for (const char* r : {"LBLCRS", "LBLIDtRS", "LBLIDcRS", "LBLCMZ", "LBLMATRIZ"}) escrever(r, {});
            LBLRAZAOSOCIAL->clear();
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
            // Refreshed here because the name has just been cleared, and the test for an empty
            // name below returns before the later refresh.
            opcoes_.ATUALIZAR_PESQUISA();
        }
        if (opcoes_.aoEscolherParte) opcoes_.aoEscolherParte();
        // Without a name the second frame would have nothing to show, so the entry frame stays in
        // sight.
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        tela_.definirVisivel("BTCANCELAR", true);
        LBLRAZAOSOCIAL->setFontSize(TAMANHO_FONTE_RAZAO_SOCIAL(LBLRAZAOSOCIAL->text().size()));
        opcoes_.ATUALIZAR_PESQUISA();
    });
}

// Goes back to entering a party: the codes that narrow to one are blanked and the names of the
// kind still chosen are loaded again. LBLIDtRS is not touched here, so a search by kind can go on;
// CMBTIPORAZAO_Click blanks or rewrites it according to the options.
void PaineisPesquisaRmr::LBLRAZAOSOCIAL_Click()
{
    trap(opcoes_.erroRazaoEscolhida, "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        for (const char* r : {"LBLCRS", "LBLCMZ", "LBLTIPOCST_RS"}) escrever(r, {});
        LBLRAZAOSOCIAL->clear();
        CMBTIPORAZAO_Click();
        if (opcoes_.reoferecerAoLimparParte && opcoes_.ATUALIZAR_PESQUISA) opcoes_.ATUALIZAR_PESQUISA();
    });
}

// A second way to drop the chosen party, useful because this label stays in sight while the frames
// alternate.
void PaineisPesquisaRmr::LBLTIPORS_Click()
{
    trap(opcoes_.erroTipoRs, "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Date

void PaineisPesquisaRmr::ocultarEntradasData()
{
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA,
                                                      CMBPB, CMBANO})
        w->hide();
}

// Choosing a column empties the mode, so the column alone filters nothing. No refresh happens
// here; the caption handlers that call this one refresh after it.
void PaineisPesquisaRmr::CMBFILTRO_Click()
{
    trap("F-0248-00531", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->text().isEmpty()) return;
        ocultarEntradasData();
        CMBDATA->Clear();
        // A screen's own modes replace the standard ones, and modoDia then has no effect.
        if (!opcoes_.modos.empty()) {
            for (const char* m : opcoes_.modos) CMBDATA->AddItem(QLatin1String(m));
        } else {
            for (const ModoData& m : MODOS_DATA()) CMBDATA->AddItem(QLatin1String(m.modo));
            if (opcoes_.modoDia) CMBDATA->AddItem(QLatin1String(MODO_DIA().modo));
        }
        // no mode chosen: no date condition
        CMBDATA->setTextValue({});
    });
}

void PaineisPesquisaRmr::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00532", "CMBFILTRO_Click", [&] { KeyAscii = 0; });
}

// The refresh comes before the mode is looked up, so an empty or unknown mode still updates the
// list and leaves the date boxes hidden.
void PaineisPesquisaRmr::CMBDATA_Click()
{
    trap("F-0248-00533", "CMBDATA_Click", [this] {
        ocultarEntradasData();
        opcoes_.ATUALIZAR_PESQUISA();
        const ModoData* m = MODO_DATA(CMBDATA->text());
        if (!m) return;
        // A mode without a mask is the period: it uses the two boxes with their fixed mask and
        // leaves MSKDATA hidden.
        if (!m->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) w->show();
            for (Mascara* caixa : {MSKDATAINICIO, MSKDATAFIM}) {
                esvaziar(*caixa);
                caixa->setEnabled(true);
            }
            tela_.SetFocus(MSKDATAINICIO);
            return;
        }
        // Mask and caption both come from the mode, which lets one box serve every mode that has a
        // mask.
        MSKDATA->setMaskValue(QLatin1String(m->mascara));
        LBLMDATA->setText(QLatin1String(m->legenda));
        LBLMDATA->show();
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        tela_.SetFocus(MSKDATA);
    });
}

void PaineisPesquisaRmr::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("F-0248-00534", "CMBDATA_KeyPress", [&] { KeyAscii = 0; });
}

void PaineisPesquisaRmr::CMBANO_Click()
{
    trap("F-0248-00535", "CMBANO_Click", [] {});
}

void PaineisPesquisaRmr::CMBANO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00536", "CMBANO_Click", [&] { KeyAscii = 0; });
}

void PaineisPesquisaRmr::CMBPB_Click()
{
    trap("F-0248-00537", "CMBPB_Click", [] {});
}

void PaineisPesquisaRmr::CMBPB_KeyPress(int& KeyAscii)
{
    trap("F-0248-00538", "CMBPB_KeyPress", [&] { KeyAscii = 0; });
}

// Drops the date condition but keeps the column chosen.
void PaineisPesquisaRmr::LBLMFILTRAR_Click()
{
    trap("F-0248-00539", "LBLMFILTRAR_Click", [this] {
        // Cleared before the call, because CMBFILTRO_Click returns at once when no column is
        // chosen and would leave the old mode standing.
        CMBDATA->setTextValue({});
        CMBFILTRO_Click();
        opcoes_.ATUALIZAR_PESQUISA();
    });
}

// Has the same effect as LBLMFILTRAR_Click, reported under its own code.
void PaineisPesquisaRmr::LBLMSEL_Click()
{
    trap("F-0248-00540", "LBLMSEL_Click", [this] {
        CMBDATA->setTextValue({});
        CMBFILTRO_Click();
        opcoes_.ATUALIZAR_PESQUISA();
    });
}

// May be wired only when legendaColunas is set: the trap's arguments are read from it before the
// trap begins.
void PaineisPesquisaRmr::legendaColunas_Click()
{
    trap(opcoes_.legendaColunas->erro, opcoes_.legendaColunas->procedimento, [this] {
        // CMBFILTRO_Click is not called here, so the boxes have to be hidden directly; the list of
        // modes stays as it was filled.
        ocultarEntradasData();
        CMBDATA->setTextValue({});
        opcoes_.ATUALIZAR_PESQUISA();
    });
}

// In a period both boxes are emptied, in a masked mode just the one. Without a known mode nothing
// is emptied, but the list is refreshed all the same.
void PaineisPesquisaRmr::LBLMDATA_Click()
{
    trap("F-0248-00541", "LBLMDATA_Click", [this] {
        const ModoData* m = MODO_DATA(CMBDATA->text());
        const bool periodo = m && !m->mascara;
        if (periodo) {
            esvaziar(*MSKDATAINICIO);
            esvaziar(*MSKDATAFIM);
        } else if (m) {
            esvaziar(*MSKDATA);
        }
        // Comes after the emptying, so that the search no longer sees the old date.
        opcoes_.ATUALIZAR_PESQUISA();
        tela_.SetFocus(periodo ? MSKDATAINICIO : MSKDATA);
    });
}

// Empties the start of the period alone; a date in the other box stays and goes on taking part in
// the search.
void PaineisPesquisaRmr::LBLINICIO_Click()
{
    trap("F-0248-00542", "LBLINICIO_Click ", [this] {
        esvaziar(*MSKDATAINICIO);
        opcoes_.ATUALIZAR_PESQUISA();
        tela_.SetFocus(MSKDATAINICIO);
    });
}

void PaineisPesquisaRmr::LBLFIM_Click()
{
    trap("F-0248-00543", "LBLFIM_Click", [this] {
        esvaziar(*MSKDATAFIM);
        opcoes_.ATUALIZAR_PESQUISA();
        tela_.SetFocus(MSKDATAFIM);
    });
}

// Lets Backspace (8), Enter (13) and digits through: '7', code 55, stays, while '/', code 47,
// becomes 0. The separators are part of the mask and need no typing.
void PaineisPesquisaRmr::somenteDigitos(int& KeyAscii)
{
    if (KeyAscii == 8 || KeyAscii == 13 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void PaineisPesquisaRmr::MSKDATA_KeyPress(int& KeyAscii)
{
    trap("F-0248-00544", "MSKDATA_KeyPress", [&] { somenteDigitos(KeyAscii); });
}

void PaineisPesquisaRmr::MSKDATAFIM_KeyPress(int& KeyAscii)
{
    trap("F-0248-00548", "MSKDATAFIM_KeyPress", [&] { somenteDigitos(KeyAscii); });
}

void PaineisPesquisaRmr::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00546", "MSKDATAINICIO_KeyPress", [&] {
        // Enter moves on to the end of the period, which is why this box does not share
        // somenteDigitos with the other two.
        if (KeyAscii == 13) {
            tela_.SetFocus(MSKDATAFIM);
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

// Checks a box as the focus leaves it. An untouched box passes, so a date may be left out; a wrong
// one brings the message, but the focus is not sent back.
void PaineisPesquisaRmr::conferirData(Mascara& caixa, const QString& modo, bool vazia)
{
    if (!opcoes_.conferirAoSair || caixa.text() == caixa.textoVazio()) return;
    // Under this option a partial date, as in mode MES/ANO, goes unchecked.
    if (opcoes_.conferirSoDataCompleta && modo != QLatin1String("DIA/MES/ANO") && modo != QLatin1String("PERIODO"))
        return;
    if (VALIDAR_DATA_DO_MODO(modo, caixa.text())) return;
    mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    // A wrong date in a period box is emptied, while MSKDATA keeps its text for the user to
    // correct.
    if (vazia) esvaziar(caixa);
}

void PaineisPesquisaRmr::MSKDATA_LostFocus()
{
    // each mode checks the part of a date its box holds
    trap("F-0248-00545", "MSKDATA_LostFocus", [this] { conferirData(*MSKDATA, CMBDATA->text(), false); });
}

// PERIODO is passed as a fixed mode, so the box is checked as a complete date even under
// conferirSoDataCompleta.
void PaineisPesquisaRmr::MSKDATAINICIO_LostFocus()
{
    trap("F-0248-00547", "MSKDATAINICIO_LostFocus", [this] { conferirData(*MSKDATAINICIO, "PERIODO", true); });
}

void PaineisPesquisaRmr::MSKDATAFIM_LostFocus()
{
    trap("F-0248-00549", "MSKDATAFIM_LostFocus", [this] { conferirData(*MSKDATAFIM, "PERIODO", true); });
}

void PaineisPesquisaRmr::CONSISTE_TEMPO()
{
    trap("F-0248-00550", "CONSISTE_TEMPO", [this] {
        // The qualified name is needed to reach the free function, since the member of the same
        // name hides it and would call itself. When caixaDoTempo answers no box, the focus stays
        // where it is.
        if (QWidget* caixa = services::caixaDoTempo<QWidget>(receiving::CONSISTE_TEMPO(tempo(), opcoes_.diaAnoVazio),
                                                              CMBFILTRO, MSKDATA, MSKDATAINICIO, MSKDATAFIM))
            tela_.SetFocus(caixa);
    });
}

// ---------------------------------------------------------------------------------------------
// The screens' options

PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_MANUTENCAO(std::function<void()> ATUALIZAR_PESQUISA)
{
    // Filled by position: four codes, two flags and the callback must follow the order in which
    // Opcoes declares them, so a field inserted among them has to be added here too.
    return {"F-0248-00527", "F-0248-00528", "F-0248-00529", "F-0248-00530", true, false, std::move(ATUALIZAR_PESQUISA)};
}

PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_CMER(std::function<void()> ATUALIZAR_PESQUISA)
{
    PaineisPesquisaRmr::Opcoes o = OPCOES_PAINEIS_MANUTENCAO(std::move(ATUALIZAR_PESQUISA));
    // Set by name after the positional part; it changes only how three handlers are named in error
    // reports.
    o.nomesProprios = true;
    return o;
}

PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_DETALHE(std::function<void()> ATUALIZAR_PESQUISA)
{
    // The four codes cover the party panel. The date handlers go on reporting their F-0248 codes
    // unless entries are added to `codigos`.
    PaineisPesquisaRmr::Opcoes o{"D-0144-00062", "D-0144-00063", "D-0144-00064", "D-0144-00065",
                                 false,          true,           std::move(ATUALIZAR_PESQUISA)};
    o.nomesProprios = true;
    return o;
}

// Takes the same two flags as the maintenance options, with four codes of its own.
PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_RME(std::function<void()> ATUALIZAR_PESQUISA)
{
    return {"D-0141-00040", "D-0141-00041", "D-0141-00042", "D-0141-00043", true, false, std::move(ATUALIZAR_PESQUISA)};
}

// ---------------------------------------------------------------------------------------------
// Product

QString CODIGO_PAINEL_PRODUTO(int sequencia)
{
    // The one code with six digits; the formula below would give 541 + 38 = 579, written 00579.
    if (sequencia == 38) return QStringLiteral("D-0147-000579");
    // Padded to five digits, so sequence 0 gives D-0147-00541.
    return QStringLiteral("D-0147-%1").arg(541 + sequencia, 5, 10, QLatin1Char('0'));
}

// The caller decides only pnPrimeiraParada; the other settings are the same for each screen that
// uses this variant.
registers::PainelProduto::Variante VARIANTE_PAINEL_PRODUTO(bool pnPrimeiraParada)
{
    registers::PainelProduto::Variante v{"FRACOMSERV", false, registers::LeituraProduto::Produto, true};
    v.pnPrimeiraParada = pnPrimeiraParada;
    v.nomeLimparCodigo = "LBLMCSTCODIGO_Click ";
    return v;
}

// ---------------------------------------------------------------------------------------------
// The stock relation

namespace paineis {

// Lays out the five columns and loads no row; CARREGAR_GRIDRELESTOQUE does the loading.
void AJUSTAR_GRIDRELESTOQUE(plataforma::ui::Grade& grade)
{
    TelaProtocolo::ajustarColunas(grade, {{"IDPROD", 1000, CENTRO},
                                          {"CODIGO", 900, ESQUERDA},
                                          {"DESCRICAO PRODUTO", 6000, ESQUERDA},
                                          {"CTRLI", 1000, ESQUERDA},
                                          {"SERIE", 2500, ESQUERDA}});
}

// Has three ends: without a protocol or a stock book it returns with the counter untouched; with
// no items it sets the counter to 0, tells the user and hides the count; with items it fills the
// grid and shows the count.
void CARREGAR_GRIDRELESTOQUE(TelaProtocolo& tela, plataforma::ui::Grade& grade, long long& contador,
                             const OpcoesRelacaoEstoque& opcoes)
{
    const QString rmr = tela.legenda("LBLRMR"), te = tela.legenda("LBLTE");
    if (rmr.isEmpty()) return;
    // a stock type without a stock book: the grid laid out, nothing else touched
    const auto linhas = LISTAR_RELACAO_ESTOQUE(rmr, te, opcoes.somenteAtivas);
    // No value and an empty list are different answers: only the empty list reaches the message
    // below.
    if (!linhas) return;
    contador = 0;
    if (linhas->empty()) {
        mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        tela.definirVisivel("LBLITENSELECIONADOS", false);
        // The print button is touched only for a screen whose options say it has one, here and
        // after a load.
        if (opcoes.botaoImpressao) tela.definirVisivel("BTIMPRELEST", false);
        return;
    }
    // The counter goes in at 0, and the row selection and the caption below both use the value it
    // has after this call, so they must come after it.
    tela.preencherGuardando(grade, *linhas, contador);
    grade.setRow(static_cast<int>(contador));
    tela.definirLegenda("LBLITENSELECIONADOS", QStringLiteral("Foram selecionados >> ") + QString::number(contador) +
                                                   QStringLiteral(" Items"));
    tela.definirVisivel("LBLITENSELECIONADOS", true);
    if (opcoes.botaoImpressao) tela.definirVisivel("BTIMPRELEST", true);
}

}  // namespace paineis

}  // namespace receiving
